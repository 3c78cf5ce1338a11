// Parsing help files of many topics, up to one near the 8 MB size limit that WinHelp reads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "help/help_file.h"

namespace {

// A help file of that many topics, each a title and a paragraph of one line.
std::string HelpText(std::int64_t topics) {
    std::string text = ".title Large\n";
    for (std::int64_t i = 0; i < topics; ++i) {
        text += ".topic " + std::to_string(i * 7 + 3) + " Topic " + std::to_string(i) +
                "\nThe text of a topic.\n\n";
    }
    return text;
}

void BM_ParseHelpFile(benchmark::State& state) {
    const std::string text = HelpText(state.range(0));
    for (auto _ : state) {
        auto file = platform::help::ParseHelpFile(text);
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(std::int64_t(text.size()) * state.iterations());
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ParseHelpFile)->Arg(1000)->Arg(100000)->Arg(150000)->Unit(benchmark::kMillisecond);

}  // namespace
