// The navigator's files of the sample installation in the start directory beside the program:
// the tree reads without complaint, every node finds its file, and a sound node plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data_files_list.h"
#include "explain_node.h"
#include "hostlink/environment.h"
#include "labdesk_state.h"
#include "movie_node.h"
#include "new_sound.h"
#include "node_reference.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "platform/paths.h"
#include "problem_node.h"
#include "simcontrol/simulations_list.h"
#include "sound_node.h"
#include "tree_of_nodes.h"
#include "tree_record.h"

namespace {

class SampleNavigator : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* out = std::getenv("LAB_OUTPUT_DIR");
        if (!out || !std::filesystem::exists(std::string(out) + "/labdesk.hrh") ||
            !std::filesystem::exists(std::string(out) + "/labdesk.dfl")) {
            GTEST_SKIP() << "the sample installation is not built";
        }
        savedStart_ = TEnvironment::startPath;
        TEnvironment::startPath = std::string(out) + "/";
        platform::msgbox::Reset();
        ReplaceDataFiles(
            std::make_unique<TDataFilesList>((TEnvironment::startPath + "labdesk.dfl").c_str()));
        ReplaceSimulations(std::make_unique<TSimulationsList>(1));
        tree_ = std::make_unique<TTreeOfNodes>((TEnvironment::startPath + "labdesk.hrh").c_str());
    }
    void TearDown() override {
        tree_.reset();
        ReleaseRetiredState();
        if (!savedStart_.empty()) {
            TEnvironment::startPath = savedStart_;
        }
    }

    void ForEachPlace(const std::function<void(TNodeReference&)>& visit) {
        std::function<void(TNodeReference&)> walk = [&](TNodeReference& place) {
            for (const auto& child : place.GetChildren()) {
                visit(*child);
                walk(*child);
            }
        };
        walk(tree_->GetRoot());
    }

    platform::harness::Session session_;
    std::string savedStart_;
    std::unique_ptr<TTreeOfNodes> tree_;
};

TEST_F(SampleNavigator, EveryNodeFindsItsFile) {
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
    ASSERT_TRUE(tree_->GetRoot().HasChildren());
    int sounds = 0, movies = 0, explanations = 0, problems = 0;
    ForEachPlace([&](TNodeReference& place) {
        if (place.GetKind() == nkLink) {
            return;
        }
        TNodeDescription* d = place.GetDescription();
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->GetName().empty());
        EXPECT_NE(d->GetIcon() != nullptr || dynamic_cast<TMovieNode*>(d), false);
        if (auto* sound = dynamic_cast<TSoundNode*>(d)) {
            ++sounds;
            EXPECT_NE(sound->GetModule(), nullptr) << d->GetName();
        } else if (auto* movie = dynamic_cast<TMovieNode*>(d)) {
            ++movies;
            EXPECT_TRUE(std::filesystem::exists(
                platform::ResolvePath(platform::TranslatePath(movie->GetPath()))))
                << movie->GetPath();
        } else if (auto* help = dynamic_cast<TExplainNode*>(d)) {
            ++explanations;
            EXPECT_TRUE(std::filesystem::exists(
                platform::ResolvePath(platform::TranslatePath(help->GetPath()))))
                << help->GetPath();
        } else if (auto* problem = dynamic_cast<TProblemNode*>(d)) {
            ++problems;
            EXPECT_TRUE(DataFiles->ReadBlock(problem->GetKey(), problem->GetBlockId()))
                << d->GetName();
        }
    });
    EXPECT_GT(sounds + movies + explanations + problems, 0);
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(SampleNavigator, ASoundNodePlaysOnceAndTheNextOneReplacesIt) {
    std::vector<TNodeReference*> sounds;
    ForEachPlace([&](TNodeReference& place) {
        if (place.GetKind() == nkSound) {
            sounds.push_back(&place);
        }
    });
    if (sounds.empty()) {
        GTEST_SKIP() << "the sample tree has no sound";
    }
    const std::size_t played = platform::harness::PlayedSounds().size();
    EXPECT_EQ(sounds[0]->GetDescription()->Activate(sounds[0]), 0);
    ASSERT_NE(CurrentSound, nullptr);
    EXPECT_TRUE(CurrentSound->IsValid());
    platform::harness::PumpUntilIdle();
    EXPECT_GT(platform::harness::PlayedSounds().size(), played);
    const std::size_t afterFirst = platform::harness::PlayedSounds().size();
    TNodeReference* next = sounds.back();
    next->GetDescription()->Activate(next);
    ASSERT_NE(CurrentSound, nullptr);
    platform::harness::PumpUntilIdle();
    EXPECT_GT(platform::harness::PlayedSounds().size(), afterFirst);
    const auto* node = dynamic_cast<TSoundNode*>(next->GetDescription());
    const TNewSound expected(long(node->GetResId()), node->GetModule());
    EXPECT_EQ(CurrentSound->GetData(), expected.GetData());
}

}  // namespace
