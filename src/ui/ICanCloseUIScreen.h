#pragma once

// A screen's veto on being closed, carried by a component on the screen's own object.
class ICanCloseUIScreen {
public:
    virtual ~ICanCloseUIScreen() = default;
    // True: the screen may close now. A refusal tells the user why itself.
    virtual bool CanClose() = 0;
};
