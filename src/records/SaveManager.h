#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "records/SaveData.h"

#include <string_view>
#include <vector>

class PiecePaper;

// The record store: owns every record, newest first, rewrites the whole list under
// "local_save" on every change and tells the clipboard of removals and of clearing. At its
// creation it loads the list, the angle model's unit and format, and converts the older
// one-key-per-field form once.
class SaveManager : public Platform::Component {
public:
    static inline Platform::Ref<SaveManager> Instance;
    static constexpr std::string_view oldSaveKey = "last_save";
    // Notes are kept to this many characters (code points).
    static constexpr int MaxNoteLength = 280;

    Platform::CallbackList<> onClear;
    Platform::CallbackList<const MeasureRecordRef&> onRemove;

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

private:
    void SaveMigration();
    bool Write();

    int lastSave = 0;
    SaveData saveData;
};
