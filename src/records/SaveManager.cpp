/*
 * Holds the list of records the app shows and carries each change to the settings store. Apply
 * changes the shown list at once, queues the change in waiting and calls Commit, which replays the
 * queue on the list as it is stored at that moment. If the write fails the queue stays, and Update
 * tries again later. Show rebuilds the shown list from a stored one plus the queue, so changes not
 * yet written remain visible.
 */
#include "records/SaveManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/ui/InputField.h"
#include "records/PiecePaper.h"
#include "sensing/ArrowDirection.h"
#include "sensing/LevelManager.h"
#include "sensing/ReadingHold.h"
#include "ui/InfoPopup.h"

#include <algorithm>
#include <map>
#include <utility>

void SaveManager::Awake() {
    Instance = this;
    const Platform::SettingsStore& store = GetEngine().Settings();
    // Has to come before ConvertOlderForm, which may commit at once and then compares the stored
    // list with the records held here.
    saveData = SaveData::Load(store);
    LevelManager::Load(*this);
    ConvertOlderForm();
}

void SaveManager::ConvertOlderForm() {
    // After a failed write the old count is still in the store, and this runs again at each
    // reload; a conversion already waiting must not be queued twice.
    const bool asked = std::any_of(waiting.begin(), waiting.end(),
                                   [](const Change& change) { return change.kind == Change::Kind::Convert; });
    if (!asked && GetEngine().Settings().GetInt(oldSaveKey, 0) > 0) {
        Apply({Change::Kind::Convert, nullptr});
    }
}

void SaveManager::Update() {
    Platform::SettingsStore& store = GetEngine().Settings();
    if (store.Refresh()) {
        // The list is replaced before onReload fires, so listeners that ask for Records get the
        // new one.
        Show(SaveData::Load(store));
        onReload.Fire();
        ConvertOlderForm();
    }
    if (!waiting.empty() && GetEngine().GetTime().UnscaledTime() >= nextTry) {
        Commit();
    } else if (waiting.empty()) {
        // A browser refuses a write only after it was taken.
        Tell(!store.Failing());
    }
}

const std::vector<MeasureRecordRef>& SaveManager::Records() {
    // The function returns a reference, so an empty list that outlives the call is needed for when
    // there is no instance.
    static const std::vector<MeasureRecordRef> none;
    return Instance ? Instance->saveData.records : none;
}

MeasureRecordRef SaveManager::GetSave() const {
    const float var1 = LevelManager::GetVerticalAngle(true, true);
    const float var2 = LevelManager::GetHorizontalAngle(true, true);
    const float var3 = LevelManager::GetCenterAngle(true, true);
    const float rot = ArrowDirection::getRot();
    // A held reading was taken when it was held.
    const ReadingHold::Reading* held = ReadingHold::Held();
    auto record = std::make_shared<MeasureRecord>(var1, var2, var3, rot,
                                                  held ? held->taken : GetEngine().GetApplication().LocalNow(), "");
    record->held = held != nullptr;
    return record;
}

void SaveManager::save(PiecePaper& paper) {
    if (!paper.measureRecord) {
        Platform::Log::Warning("save: the card shows no record; nothing is stored");
        return;
    }
    save(paper.measureRecord, paper.inputField ? paper.inputField->GetText() : std::string());
}

void SaveManager::save(const MeasureRecordRef& record, std::string_view note) {
    // The note is set before the record is queued, because ApplyTo and Show recognise records by
    // their full text, note included.
    record->text = CleanNote(note);
    Apply({Change::Kind::Save, record});
}

void SaveManager::remove(const MeasureRecordRef& record) {
    Apply({Change::Kind::Remove, record});
    // Fires whether or not the write succeeded, since the record has already left the shown list.
    onRemove.Fire(record);
}

void SaveManager::Clear() {
    Apply({Change::Kind::Clear, nullptr});
    onClear.Fire();
}

void SaveManager::Apply(const Change& change) {
    // The change is queued before Commit, which writes only what it finds in waiting.
    ApplyTo(change, saveData.records);
    waiting.push_back(change);
    Commit();
}

void SaveManager::ApplyTo(const Change& change, std::vector<MeasureRecordRef>& records) {
    switch (change.kind) {
    case Change::Kind::Save:
        records.insert(records.begin(), change.record);
        return;
    case Change::Kind::Remove: {
        // The record itself where it is shown; in the stored list, the first with its fields.
        auto it = std::find(records.begin(), records.end(), change.record);
        // A list loaded from the store consists of new objects, so the pointer search fails there
        // and the texts are compared. Of two records with equal text only the first goes.
        if (it == records.end()) {
            const std::string text = SaveData::ToText(*change.record);
            it = std::find_if(records.begin(), records.end(),
                              [&](const MeasureRecordRef& r) { return SaveData::ToText(*r) == text; });
        }
        // A record that is no longer in the stored list needs no removal, and the change counts as
        // done.
        if (it != records.end()) {
            records.erase(it);
        }
        return;
    }
    case Change::Kind::Clear:
        records.clear();
        return;
    case Change::Kind::Convert: // done on the stored list alone, in every commit
        return;
    }
}

void SaveManager::Commit() {
    SaveData stored;
    const bool kept = SaveData::Change(
        GetEngine().Settings(),
        [this](SaveData& list, Platform::SettingsStore& now) {
            // The older records are converted before the queue is replayed, so a waiting Clear
            // removes them too. A Convert change does nothing itself; it only gives Commit a
            // reason to run.
            Migrate(list, now);
            for (const Change& change : waiting) {
                ApplyTo(change, list.records);
            }
        },
        stored);
    // Sets the earliest time for Update's next attempt, one second on; it matters only while
    // changes are waiting.
    nextTry = GetEngine().GetTime().UnscaledTime() + 1.0;
    Tell(kept);
    if (kept) {
        // The queue has to be emptied before Show, which applies it to the list it is given. The
        // stored list already holds these changes, so a saved record would appear twice.
        waiting.clear();
        Show(stored);
    }
}

void SaveManager::Tell(bool saved) {
    // Returns when the state is the one last told, so a store that fails for a minute gives one
    // message and not one for each attempt.
    if (saved == !toldNotSaved) {
        return;
    }
    toldNotSaved = !saved;
    if (saved) {
        Platform::Log::Message("The saved readings are written again");
        return;
    }
    Platform::Log::Error("The saved readings could not be written; they are shown, and tried again every second");
    if (InfoPopup::Instance) {
        InfoPopup::Instance->show(Platform::LocalizedString{"Records", "NotSaved"}, false);
    }
}

void SaveManager::Show(const SaveData& stored) {
    std::vector<MeasureRecordRef> next = stored.records;
    for (const Change& change : waiting) {
        ApplyTo(change, next);
    }
    // The records already shown stay the same objects, so that their cards stay.
    std::multimap<std::string, MeasureRecordRef> shown;
    for (const MeasureRecordRef& record : saveData.records) {
        shown.emplace(SaveData::ToText(*record), record);
    }
    for (MeasureRecordRef& record : next) {
        if (const auto it = shown.find(SaveData::ToText(*record)); it != shown.end()) {
            record = it->second;
            shown.erase(it);
        }
    }
    saveData.version = stored.version;
    saveData.records = std::move(next);
}

std::string SaveManager::CleanNote(std::string_view note) {
    Platform::Utf8::Sanitized clean = Platform::Utf8::SanitizeText(note);
    if (clean.malformed) {
        Platform::Log::Warning("A note held malformed UTF-8; it was replaced with U+FFFD");
    }
    // resize counts bytes, so the limit is first turned into an offset in the text. Cleaning comes
    // before it because U+FFFD takes three bytes and can move that offset.
    clean.text.resize(Platform::Utf8::OffsetOf(clean.text, MaxNoteLength));
    // The move is needed because returning a member of a local object would otherwise copy it.
    return std::move(clean.text);
}

void SaveManager::Migrate(SaveData& list, Platform::SettingsStore& now) {
    const int count = now.GetInt(oldSaveKey, 0);
    // A missing key reads as 0, which is also the state after a finished migration.
    if (count <= 0) {
        return;
    }
    // Numbered from the oldest: the records that are there, found from the stored keys, so that
    // the count costs nothing however large it claims to be.
    const std::vector<int> present = MeasureRecord::StoredNumbers(now, count);
    Platform::Log::Message("Save migration:" + std::to_string(count) +
                           (present.size() < static_cast<size_t>(count)
                                ? " (" + std::to_string(present.size()) + " present)"
                                : std::string()));
    std::vector<MeasureRecordRef> converted;
    // Walking backwards puts the newest first, as the list wants it: numbers 1, 2 and 4 are added
    // as 4, 2, 1.
    for (auto n = present.rbegin(); n != present.rend(); ++n) {
        converted.push_back(std::make_shared<MeasureRecord>(MeasureRecord::loadStruct(now, *n)));
    }
    list.records.insert(list.records.begin(), converted.begin(), converted.end());
    // The count goes in the same transaction that writes the list, so the next commit does not
    // convert the same records again.
    now.DeleteKey(oldSaveKey);
}
