#pragma once

#include "platform/core/Component.h"

#include <span>
#include <string>
#include <vector>

namespace Platform {
class Engine;
}

class SelectOptionListPanel;

// Fills a picker with the names of a setting's choices in the selected language, refills it when
// the language changes, and hands the confirmed choice on by its index.
class ChoiceSelectionPanel : public Platform::Component {
public:
    SelectOptionListPanel* selectOptionListPanel = nullptr;

    void FillOptions();
    void ChoiceSelected(const std::string& name);

protected:
    // The names are the entries nameKeys of nameTable, one per choice in the order of their indexes.
    ChoiceSelectionPanel(const char* nameTable, std::span<const char* const> nameKeys)
        : table(nameTable), keys(nameKeys) {}

    // The entry key of table in the selected language; the key itself without a localization
    // service.
    static std::string Name(const Platform::Engine& engine, const char* table, const char* key);
    // The index of the choice in force, and what a confirmed one does.
    virtual int Chosen() const = 0;
    virtual void Choose(int index) = 0;

    void Start() override;
    void OnDestroy() override;

private:
    const char* table;
    std::span<const char* const> keys;
    std::vector<std::string> options;
};
