// The hint device: hints in the status bar's text gadget, extended hints as topics of
// simcontrol.HLP, and the help file itself.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_viewer.h"
#include "hostlink/environment.h"
#include "owl/decframe.h"
#include "platform/cp1251.h"
#include "simcontrol/hint_device.h"
#include "simcontrol_fixture.h"
#include "simcontrol_ids.h"

namespace simcontrol_test {
namespace {

class TCountingDevice : public THintDeviceBase {
  public:
    std::vector<std::string> shown;

  protected:
    void ShowHint(const char* text) override { shown.emplace_back(text); }
};

std::string ReadHelpFile() {
    std::ifstream in(SIMCONTROL_HELP_FILE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HintDevice : public StartDirTest {
  protected:
    void TearDown() override {
        platform::help::CloseViewer();
        StartDirTest::TearDown();
    }
    platform::harness::Session session;
};

TEST_F(HintDevice, ShowsEachNewHintOnceInTheStatusBar) {
    TDecoratedFrame frame(nullptr, "frame", nullptr);
    auto* device = new THintDevice(&frame);
    frame.Insert(*device, TDecoratedFrame::Bottom);
    frame.Create();
    platform::harness::PumpUntilIdle();

    THintReceiver& receiver = *device;
    receiver.PrintHint("Шарик");
    EXPECT_STREQ(device->GetText(), "Шарик");
    EXPECT_STREQ(device->GetShownText(), "Шарик");
    receiver.PrintHint("");
    EXPECT_STREQ(device->GetText(), "");
    receiver.PrintHint(nullptr);  // nothing to show: the bar keeps its text
    EXPECT_STREQ(device->GetText(), "");

    // The windows re-send the hint under the mouse on every step.
    TCountingDevice counting;
    for (const char* hint : {"a", "a", "a", "b", "a"}) {
        counting.PrintHint(hint);
    }
    EXPECT_EQ(counting.shown, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(HintDevice, ExtendedHintsOpenTheHelpFileAtTheContext) {
    std::filesystem::copy_file(SIMCONTROL_HELP_FILE, dir / "simcontrol.HLP");
    TCountingDevice device;
    EXPECT_EQ(THintDeviceBase::HelpFile(), (dir / "simcontrol.HLP").string());
    device.ActivateExtendedHint(IDH_RUNCOMMANDS, nullptr);
    ASSERT_TRUE(platform::help::ViewerWindow());
    const platform::help::Page& page = platform::help::ShownPage();
    EXPECT_FALSE(page.message);
    EXPECT_EQ(page.title, platform::Utf8ToCp1251("Команды запуска"));

    // A context the file does not hold is named in the help window, not a failure.
    device.ActivateExtendedHint(4321, nullptr);
    EXPECT_TRUE(platform::help::ShownPage().message);
}

TEST_F(HintDevice, TheHelpFileHoldsEveryTopicTheLibraryNames) {
    platform::help::ParseError error;
    const auto file = platform::help::ParseHelpFile(ReadHelpFile(), &error);
    ASSERT_TRUE(file.has_value()) << error.line << ": " << error.reason;
    for (unsigned id : {IDH_CONTENTS, IDH_RUNCOMMANDS, IDH_WINDOWS, IDH_SETTINGS}) {
        SCOPED_TRACE(id);
        EXPECT_NE(file->Find(id), nullptr);
    }
}

}  // namespace
}  // namespace simcontrol_test
