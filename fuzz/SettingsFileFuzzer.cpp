/*
 * Writes the input where the settings database belongs, opens a store on it, and checks one write
 * through the store, any damaged file set aside, and the same write after reopening.
 */
#include "FuzzSupport.h"

#include "platform/backends/native/SqliteSettingsStore.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace Platform;
namespace fs = std::filesystem;

// Any file where the settings database should be: the store opens, takes a write (or says it
// could not), and keeps whatever it had to move aside byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    static const fs::path dir = [] {
        // mkdtemp fills in the X's in place, so it needs a string it can change. The directory is
        // made once per process.
        std::string pattern = (fs::temp_directory_path() / "spirit-fuzz-XXXXXX").string();
        return fs::path(mkdtemp(pattern.data()));
    }();
    // Emptied for every input, or a file set aside for an earlier one would be compared with the
    // wrong bytes.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(file, std::ios::binary) << bytes;
    bool durable = false;
    {
        // The inner block closes this store before the directory is read and the file reopened.
        SqliteSettingsStore store(file, std::chrono::milliseconds(0));
        durable = store.SetInt("fuzz", 1);
        Fuzz::Check(durable == store.IsDurable(), "a write succeeds exactly when durable");
        Fuzz::Check(store.GetInt("fuzz") == 1, "a written value reads back");
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // SQLite's -wal and -shm side files are passed over, since they do not hold the input's
        // bytes.
        if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            Fuzz::Check(kept == bytes, "the damaged file is kept as it was");
        }
    }
    if (durable) {
        SqliteSettingsStore again(file, std::chrono::milliseconds(0));
        Fuzz::Check(again.GetInt("fuzz") == 1, "the write survives reopening");
    }
    return 0;
}
