/*
 * Finds which pixels differ between two display lists by comparing their operations rather than
 * any image. Groups are paired by key, the common start and end of each pair are trimmed, and the
 * middle is aligned by edit distance. The bounds of operations left without a partner go into the
 * damage region. When the alignment would take too many edits, the whole middle counts as changed,
 * which costs extra pixels but misses no change.
 */
#include "platform/render/DisplayListDiff.h"

#include <algorithm>
#include <span>

namespace Platform {

namespace {

// Past this many edits in one group, every operation in it counts as changed: the alignment
// would cost more than the pixels it saves.
constexpr int kMaxEdits = 64;

// Equal hashes stand for equal drawing; apart from the bounds, the fields are not compared one by
// one.
bool Same(const DrawOp& x, const DrawOp& y) { return x.hash == y.hash && x.bounds == y.bounds; }

void AddAll(std::span<const DrawOp> ops, DamageRegion& damage) {
    for (const DrawOp& op : ops) {
        damage.Add(op.bounds);
    }
}

// Marks in kept the operations of a and b on the shortest edit script between them (Myers'
// greedy algorithm); false when it needs more than kMaxEdits edits.
bool Align(std::span<const DrawOp> a, std::span<const DrawOp> b, std::vector<bool>& keptA, std::vector<bool>& keptB) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    const int maxD = std::min(n + m, kMaxEdits);
    // Diagonals run from -maxD to maxD and their neighbours are read too, so there is one spare
    // entry at each end: maxD 64 gives offset 65 and 131 entries.
    const int offset = maxD + 1;
    std::vector<int> v(static_cast<size_t>(2 * offset + 1), 0);
    std::vector<std::vector<int>> trace;
    const auto at = [&](std::vector<int>& vec, int k) -> int& { return vec[static_cast<size_t>(k + offset)]; };
    for (int d = 0; d <= maxD; ++d) {
        // The copy is taken before round d writes, so trace[d] holds the positions the walk back
        // needs to repeat that round's choices.
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            // v[k] is the furthest x reached on diagonal k = x - y. Coming from k + 1 keeps x and
            // takes an operation of b; coming from k - 1 steps over one of a. In round 0 the zero
            // stored at diagonal 1 starts the search at x 0.
            int x = (k == -d || (k != d && at(v, k - 1) < at(v, k + 1))) ? at(v, k + 1) : at(v, k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && Same(a[static_cast<size_t>(x)], b[static_cast<size_t>(y)])) {
                ++x;
                ++y;
            }
            at(v, k) = x;
            if (x < n || y < m) {
                continue;
            }
            // Back from the end, marking the diagonal steps.
            for (int e = d; e >= 0; --e) {
                std::vector<int>& prev = trace[static_cast<size_t>(e)];
                const int kk = x - y;
                const int prevK = e == 0                                                           ? 0
                                  : (kk == -e || (kk != e && at(prev, kk - 1) < at(prev, kk + 1))) ? kk + 1
                                                                                                   : kk - 1;
                const int prevX = e == 0 ? 0 : at(prev, prevK);
                const int prevY = e == 0 ? 0 : prevX - prevK;
                // Stops at the round's single edit, where one coordinate has already met its
                // previous value, so the edited operation stays unmarked.
                while (x > prevX && y > prevY) {
                    --x;
                    --y;
                    keptA[static_cast<size_t>(x)] = true;
                    keptB[static_cast<size_t>(y)] = true;
                }
                x = prevX;
                y = prevY;
            }
            return true;
        }
    }
    return false;
}

void DiffGroup(std::span<const DrawOp> a, std::span<const DrawOp> b, DamageRegion& damage) {
    size_t head = 0;
    while (head < a.size() && head < b.size() && Same(a[head], b[head])) {
        ++head;
    }
    size_t tail = 0;
    // Measuring against what head left keeps an operation from being matched twice: for A A
    // against A, head is 1 and tail stays 0.
    while (tail < a.size() - head && tail < b.size() - head && Same(a[a.size() - 1 - tail], b[b.size() - 1 - tail])) {
        ++tail;
    }
    a = a.subspan(head, a.size() - head - tail);
    b = b.subspan(head, b.size() - head - tail);
    // A pure insertion or removal ends here: A B C against A X B C trims to nothing and X, so only
    // X's bounds are added.
    if (a.empty() || b.empty()) {
        AddAll(a, damage);
        AddAll(b, damage);
        return;
    }
    std::vector<bool> keptA(a.size()), keptB(b.size());
    if (!Align(a, b, keptA, keptB)) {
        AddAll(a, damage);
        AddAll(b, damage);
        return;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!keptA[i]) {
            damage.Add(a[i].bounds);
        }
    }
    for (size_t i = 0; i < b.size(); ++i) {
        if (!keptB[i]) {
            damage.Add(b[i].bounds);
        }
    }
}

std::span<const DrawOp> OpsOf(const DisplayList& list, const OpGroup& group) {
    return std::span<const DrawOp>(list.Ops()).subspan(group.begin, group.end - group.begin);
}

} // namespace

size_t SamePrefix(const DisplayList& a, const DisplayList& b) {
    const std::vector<DrawOp>& x = a.Ops();
    const std::vector<DrawOp>& y = b.Ops();
    // Stops at the end of the shorter list, and ignores how the operations are grouped.
    const auto [end, unused] = std::mismatch(x.begin(), x.end(), y.begin(), y.end(), Same);
    return static_cast<size_t>(end - x.begin());
}

void AddChanges(const DisplayList& before, const DisplayList& after, DamageRegion& damage) {
    const std::vector<OpGroup>& old = before.Groups();
    std::vector<bool> paired(old.size());
    for (const OpGroup& group : after.Groups()) {
        const auto match = std::find_if(old.begin(), old.end(), [&](const OpGroup& o) {
            // Each old group is paired at most once, so groups that repeat a key pair up in order.
            // The index comes from the element's address within old.
            return o.key == group.key && !paired[static_cast<size_t>(&o - old.data())];
        });
        if (match == old.end()) {
            AddAll(OpsOf(after, group), damage);
            continue;
        }
        paired[static_cast<size_t>(match - old.begin())] = true;
        DiffGroup(OpsOf(before, *match), OpsOf(after, group), damage);
    }
    // Old groups without a partner are gone, so the pixels they covered need drawing again.
    for (size_t i = 0; i < old.size(); ++i) {
        if (!paired[i]) {
            AddAll(OpsOf(before, old[i]), damage);
        }
    }
}

} // namespace Platform
