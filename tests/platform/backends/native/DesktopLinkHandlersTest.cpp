/*
 * Writes small MIME tables into a temporary folder and checks which URL schemes the parser reports
 * as having a handler.
 */
#include "platform/backends/native/DesktopLinkHandlers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using Platform::DesktopLinkHandlers;

TEST(DesktopLinkHandlers, ReadsTheSchemesWithAHandlerFromEveryTableOnce) {
    // The process id keeps test processes running at once out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("spirit-mime-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the table is on disk before it
    // is read. An entry with no handler must not count.
    std::ofstream(dir / "mimeinfo.cache") << "[MIME Cache]\n"
                                             "x-scheme-handler/appstream=org.gnome.Software.desktop;\n"
                                             "x-scheme-handler/https=firefox.desktop;\n"
                                             "text/html=firefox.desktop;\n"
                                             "x-scheme-handler/empty=\n";
    // Repeats appstream to show duplicates merge; irc appears only as a removed association, so it
    // stays out.
    std::ofstream(dir / "mimeapps.list") << "[Default Applications]\n"
                                            "x-scheme-handler/appstream=org.kde.discover.desktop\n"
                                            "[Removed Associations]\n"
                                            "x-scheme-handler/irc=hexchat.desktop\n";
    // The third path is never created: an absent table adds nothing and does not spoil the others.
    EXPECT_EQ(DesktopLinkHandlers::SchemesIn({dir / "mimeinfo.cache", dir / "mimeapps.list", dir / "missing"}),
              (std::vector<std::string>{"appstream", "https"}));
    std::filesystem::remove_all(dir);
}
