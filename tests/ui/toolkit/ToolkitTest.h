/*
 * Gives the toolkit tests one fixture that builds components from XML on the shared root and plays
 * them frame by frame. Write stores an item, Show turns the item Screen into a component on the
 * root, and Finger and Step make time pass. The root is a singleton, so the components a test adds
 * have to go before the next one starts.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

// An empty root, a package "Test" to write components into, and a finger.
class ToolkitTest : public testing::Test {
protected:
    using Kind = PointerEvent::Kind;

    ToolkitTest() {
        Resources::AddOverlay(_folder.path());
        Write("package", R"(<package id="testtest"/>)");
    }
    ~ToolkitTest() override {
        for (Element* child : root.children()) {
            if (child->As<Component>())
                child->Dispose();
        }
        UIPackage::Remove("Test");
        Step();
    }

    void Write(const std::string& item, std::string_view xml) {
        ASSERT_TRUE(WriteFile(_folder.path() / "UI/Test" / (item + ".xml"), xml));
        // Dropping the loaded package makes the next creation read the files anew.
        UIPackage::Remove("Test");
    }
    Component& Show(std::string_view xml) {
        Write("Screen", xml);
        return *root.AddChild(UIPackage::Create("ui://Test/Screen"));
    }

    static void Step(int frames = 1) {
        while (frames-- > 0)
            Engine::Step();
    }
    static void Finger(Kind kind, Vec2 position) {
        // Input is taken up during a step, so each event gets a frame of its own.
        Input::Post({kind, position});
        Step();
    }
    static void Tap(Vec2 position) {
        Finger(Kind::Press, position);
        Finger(Kind::Release, position);
    }
    // A callback that notes that it ran.
    auto Note(std::string what) {
        return Detached{[this, what] { notes.push_back(what); }};
    }

    UIRoot& root = UIRoot::inst();
    LogCapture log;
    std::vector<std::string> notes;

private:
    TempFolder _folder;
};

} // namespace mirvel
