#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "records/SaveData.h"

#include <string_view>
#include <vector>

class PiecePaper;

// The record store: owns every record, newest first, and applies each change (a save, a
// removal, clearing) to the list under "local_save" as it is stored now, in one transaction,
// so that another instance's changes are never undone. A change that could not be written
// stays shown and waiting, and is tried again every second; the user is told once. Another
// instance's changes show within a frame. At its creation it loads the list, the angle
// model's unit and format, and converts the older one-key-per-field form once.
class SaveManager : public Platform::Component {
public:
    static inline Platform::Ref<SaveManager> Instance;
    static constexpr std::string_view oldSaveKey = "last_save";
    // Notes are kept to this many characters (code points).
    static constexpr int MaxNoteLength = 280;

    Platform::CallbackList<> onClear;
    Platform::CallbackList<const MeasureRecordRef&> onRemove;
    // The list changed in another instance.
    Platform::CallbackList<> onReload;

    // The live list, newest first; empty while there is no store.
    static const std::vector<MeasureRecordRef>& Records();

    // A new record of the present reading, not stored; a held reading with the time it was held.
    MeasureRecordRef GetSave() const;
    // Stores the card's record with the note typed on it.
    void save(PiecePaper& paper);
    // Stores record first in the list with note, made valid UTF-8 with line feeds as the only
    // control characters and cut to MaxNoteLength.
    void save(const MeasureRecordRef& record, std::string_view note);
    void remove(const MeasureRecordRef& record);
    void Clear();

    // The note as it is stored.
    static std::string CleanNote(std::string_view note);

protected:
    void Awake() override;
    void Update() override;

private:
    // One change to the stored list, kept until it is written.
    struct Change {
        enum class Kind { Save, Remove, Clear, Convert } kind;
        MeasureRecordRef record;
    };

    void Apply(const Change& change);
    static void ApplyTo(const Change& change, std::vector<MeasureRecordRef>& records);
    // Writes every waiting change (and converts the older form where it is stored); the shown
    // list follows what is stored.
    void Commit();
    // Tells the user once that readings are not being saved, and logs when they are again.
    void Tell(bool saved);
    // Shows the stored list with the waiting changes on it, keeping the records already shown.
    void Show(const SaveData& stored);
    // Asks for the older form to be converted where it is stored.
    void ConvertOlderForm();
    // Converts the older form into the front of the list and erases its count, in the
    // transaction that writes the list.
    void Migrate(SaveData& list, Platform::SettingsStore& now);

    SaveData saveData;
    std::vector<Change> waiting;
    double nextTry = 0.0;
    bool toldNotSaved = false;
};
