// The navigator's files of the sample installation in the start directory beside the program:
// the tree reads without complaint, every node finds its file, every place of a simulation opens
// what a user expects of it, and a sound node plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "owl/module.h"
#include "help/help_file.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "platform/paths.h"
#include "problem/statements_file.h"
#include "problem_node.h"
#include "simcontrol/simulations_list.h"
#include "simulation_node.h"
#include "sound_node.h"
#include "tree_of_nodes.h"
#include "tree_record.h"

namespace {

// What each simulation of the sample tree is about: a word that the titles of its explanations
// and the statements of its problems carry (lower case).
struct TSubject {
    const char* identifier;
    const char* word;  // UTF-8
};
constexpr TSubject kSubjects[] = {
    {"ph.mh.acceleration", "ускорени"},
    {"ph.mc.carts", "тележ"},
    {"ph.mh.oscillations.pendulum", "маятник"},
    {"ph.mh.oscillations.spring", "пружин"},
    {"ph.el.chargemap.charges", "заряд"},
    {"ph.el.constr.re", "тока"},
    {"ph.op.lens.two", "линз"},
    {"ph.op.young", "юнг"},
    {"ph.str.time", "час"},
    {"ph.at.lightquanta", "фото"},
};
// A simulation the sample tree names, hidden, without installing it.
constexpr const char* kNotInstalled = "ph.td.kinetic";

std::string Lower(std::string text) {
    for (char& c : text) {
        c = char(platform::Cp1251ToLower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(platform::ResolvePath(platform::TranslatePath(path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

TEST_F(SampleNavigator, EveryPlaceOfASimulationOpensWhatItIsAbout) {
    const std::string statements = ReadBytes(TEnvironment::startPath + ProblemStatementsFile);
    int simulations = 0;
    ForEachPlace([&](TNodeReference& place) {
        auto* simulation = dynamic_cast<TSimulationNode*>(place.GetDescription());
        if (!simulation || place.GetKind() == nkLink) {
            return;
        }
        ++simulations;
        const std::string& id = simulation->GetIdentifier();
        SCOPED_TRACE(id);
        if (id == kNotInstalled) {
            // Listed only when the navigator shows all; opening it says that nothing is there.
            EXPECT_EQ(place.GetVisibility(), nvHidden);
            EXPECT_EQ(simulation->GetEntry(), nullptr);
            EXPECT_EQ(simulation->GetName(), id);
            platform::msgbox::ClearShown();
            EXPECT_EQ(simulation->Activate(&place), 0);
            ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
            EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text, "No simulation for this node");
            platform::msgbox::ClearShown();
            return;
        }
        ASSERT_NE(simulation->GetEntry(), nullptr) << "no installed module carries it";
        EXPECT_EQ(simulation->GetEntry()->identifier, id);
        const auto subject = std::find_if(std::begin(kSubjects), std::end(kSubjects),
                                          [&](const TSubject& s) { return id == s.identifier; });
        const std::string word =
            subject == std::end(kSubjects) ? std::string() : platform::Utf8ToCp1251(subject->word);
        for (const auto& child : place.GetChildren()) {
            TNodeDescription* d = child->GetDescription();
            if (auto* help = dynamic_cast<TExplainNode*>(d)) {
                SCOPED_TRACE("explanation " + std::to_string(help->GetContext()));
                const auto file = platform::help::ParseHelpFile(ReadBytes(help->GetPath()));
                ASSERT_TRUE(file.has_value()) << help->GetPath();
                const auto* topic = file->Find(std::uint32_t(help->GetContext()));
                ASSERT_NE(topic, nullptr);
                std::string text;
                for (const auto& paragraph : topic->paragraphs) {
                    text += paragraph + " ";
                }
                EXPECT_GT(text.size(), 150u) << "the topic has next to no text";
                ASSERT_FALSE(word.empty()) << "add the simulation to the subjects";
                EXPECT_NE(Lower(topic->title).find(word), std::string::npos) << topic->title;
            } else if (auto* problem = dynamic_cast<TProblemNode*>(d)) {
                SCOPED_TRACE("problem " + std::to_string(problem->GetBlockId()));
                const auto block = DataFiles->ReadBlock(problem->GetKey(), problem->GetBlockId());
                ASSERT_TRUE(block.has_value());
                ASSERT_GE(block->size(), 34u);
                std::int32_t kind = 0, number = 0;
                std::copy_n(block->data(), 4, reinterpret_cast<std::uint8_t*>(&kind));
                std::copy_n(block->data() + 4, 4, reinterpret_cast<std::uint8_t*>(&number));
                EXPECT_EQ(kind, 0) << "not a value problem";
                const auto statement = FindStatement(statements, number);
                ASSERT_TRUE(statement.has_value()) << "no statement " << number;
                ASSERT_FALSE(word.empty()) << "add the simulation to the subjects";
                EXPECT_NE(Lower(*statement).find(word), std::string::npos);
                // The problem window wraps the statement itself: a paragraph is one line, or
                // its lines end raggedly in the window.
                for (std::size_t at = statement->find('\n'); at != std::string::npos;
                     at = statement->find('\n', at + 2)) {
                    EXPECT_EQ(statement->compare(at, 2, "\n\n"), 0)
                        << "a paragraph is broken into lines: " << statement->substr(0, at);
                }
            } else if (auto* sound = dynamic_cast<TSoundNode*>(d)) {
                ASSERT_NE(sound->GetModule(), nullptr);
                EXPECT_NE(FindResource(sound->GetModule()->GetInstance(),
                                       MAKEINTRESOURCE(sound->GetResId()), MAKEINTRESOURCE(2300)),
                          nullptr);
            }
        }
    });
    EXPECT_GT(simulations, 0);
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
