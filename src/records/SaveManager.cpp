#include "records/SaveManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/ui/InputField.h"
#include "records/PiecePaper.h"
#include "sensing/ArrowDirection.h"
#include "sensing/LevelManager.h"
#include "sensing/ReadingHold.h"

#include <algorithm>

void SaveManager::Awake() {
    Instance = this;
    Platform::SettingsStore& store = GetEngine().Settings();
    lastSave = store.GetInt(oldSaveKey, 0);
    saveData = SaveData::Load(store);
    LevelManager::Load(*this);
    if (lastSave > 0) {
        SaveMigration();
    }
}

const std::vector<MeasureRecordRef>& SaveManager::Records() {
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
    record->text = CleanNote(note);
    saveData.records.insert(saveData.records.begin(), record);
    Write();
}

void SaveManager::remove(const MeasureRecordRef& record) {
    auto& records = saveData.records;
    if (const auto it = std::find(records.begin(), records.end(), record); it != records.end()) {
        records.erase(it);
    }
    Write();
    onRemove.Fire(record);
}

void SaveManager::Clear() {
    saveData.records.clear();
    Write();
    onClear.Fire();
}

std::string SaveManager::CleanNote(std::string_view note) {
    Platform::Utf8::Sanitized clean = Platform::Utf8::SanitizeText(note);
    if (clean.malformed) {
        Platform::Log::Warning("A note held malformed UTF-8; it was replaced with U+FFFD");
    }
    clean.text.resize(Platform::Utf8::OffsetOf(clean.text, MaxNoteLength));
    return std::move(clean.text);
}

void SaveManager::SaveMigration() {
    Platform::Log::Message("Save migration:" + std::to_string(lastSave));
    Platform::SettingsStore& store = GetEngine().Settings();
    auto& records = saveData.records;
    for (int n = 0; n < lastSave; ++n) {
        records.insert(records.begin(), std::make_shared<MeasureRecord>(MeasureRecord::loadStruct(store, n)));
    }
    // Without the converted list safely stored, the older form stays the one to read next time.
    if (Write()) {
        store.DeleteKey(oldSaveKey);
    }
    lastSave = 0;
}

bool SaveManager::Write() { return saveData.Save(GetEngine().Settings()); }
