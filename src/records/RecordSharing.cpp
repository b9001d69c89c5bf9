/*
 * Connects the saved readings to the platform's sharing and clipboard and reports each outcome as
 * a toast. ExportAll takes the list from SaveManager, has RecordExport build name and contents,
 * and hands both over as one file; Copy sends a single line to the clipboard. Both end in Tell,
 * and LateUpdate keeps the export button in step with the list.
 */
#include "records/RecordSharing.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/i18n/LocalizationService.h"
#include "records/RecordExport.h"
#include "records/SaveManager.h"
#include "ui/InfoPopup.h"

#include <cstdlib>

namespace {

// A path under the home folder as people write it: "~/Documents/…".
std::string Readable(const std::string& path) {
    const char* home = std::getenv("HOME");
    // The slash belongs to the prefix so that a home of /home/a does not shorten /home/ab/x. An
    // unset or empty HOME leaves the path whole.
    const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
    return !prefix.empty() && path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}

} // namespace

void RecordSharing::LateUpdate() {
    const bool shown = !SaveManager::Records().empty();
    if (exportButton && exportButton->ActiveSelf() != shown) {
        exportButton->SetActive(shown);
    }
}

void RecordSharing::ExportAll() {
    const auto& records = SaveManager::Records();
    if (records.empty()) {
        Tell("NothingToExport");
        return;
    }
    const auto& sharing = GetEngine().GetApplication().Sharing;
    if (!sharing) {
        Platform::Log::Warning("No place to export the readings to on this device");
        Tell("ExportFailed");
        return;
    }
    const Platform::SharedFile file{RecordExport::FileName(GetEngine().GetApplication().LocalNow(), "csv"), "text/csv",
                                    RecordExport::ToCsv(records)};
    const Platform::ShareOutcome outcome = sharing->Share(file);
    if (!outcome.handedOver) {
        Tell("ExportFailed");
    } else if (outcome.where == "share") {
        Tell("Shared");
    } else if (outcome.where == "downloads") {
        Tell("Downloaded", file.name);
    } else {
        Tell("ExportedTo", Readable(outcome.where));
    }
}

void RecordSharing::Copy(const MeasureRecord& record) {
    GetEngine().GetApplication().CopyText(RecordExport::ShareLine(record));
    Tell("Copied");
}

void RecordSharing::Tell(const std::string& entry, const std::string& detail) {
    // Without a popup the message is dropped, but the export or copy has already been attempted by
    // then.
    if (!InfoPopup::Instance) {
        return;
    }
    const auto* localization = GetEngine().GetModule<Platform::LocalizationService>();
    const std::string text = localization ? localization->GetString("Export", entry) : entry;
    InfoPopup::Instance->show(detail.empty() ? text : text + "\n" + detail, false);
}
