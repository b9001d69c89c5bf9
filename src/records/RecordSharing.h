#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "records/MeasureRecord.h"

namespace Platform {
class GameObject;
}

// The saved readings leaving the app: the clipboard's export writes them all as a CSV file where
// the platform puts shared files, a card's share control copies one reading as a line of text.
// Either says how it went in the app's toast. The export control shows only while there is
// something to export.
class RecordSharing : public Platform::Component {
public:
    static inline Platform::Ref<RecordSharing> Instance;
    Platform::GameObject* exportButton = nullptr;

    // Every saved reading, newest first, as one CSV file; nothing to export says so instead.
    void ExportAll();
    // The record as one line on the system clipboard.
    void Copy(const MeasureRecord& record);

protected:
    void Awake() override { Instance = this; }
    void LateUpdate() override;

private:
    void Tell(const std::string& entry, const std::string& detail = {});
};
