// The old-format literal reader on one long line: a map of distinct keys
// filling 16 MiB, the worst a damaged or hostile old download file can hand
// the first start.
//   zdm_literal_bench [--benchmark_* options]

#include "init/old_literal.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t kLineBytes = 16 * 1024 * 1024;

// {'k0': 0, 'k1': 1, ...} up to 16 MiB.
const std::string &distinctKeysLine()
{
    static const std::string line = [] {
        std::string text = "{";
        for (long n = 0; text.size() < kLineBytes - 32; ++n) {
            if (n)
                text += ", ";
            text += "'k" + std::to_string(n) + "': " + std::to_string(n);
        }
        return text + "}";
    }();
    return line;
}

void literalLineOfDistinctKeys(benchmark::State &state)
{
    const std::string &line = distinctKeysLine();
    std::size_t entries = 0;
    for (auto _ : state) {
        const zdm::old_format::ParseResult parsed = zdm::old_format::parseLiteral(line);
        if (!parsed.literal || !parsed.literal->map()) {
            state.SkipWithError(parsed.error.c_str());
            break;
        }
        entries = parsed.literal->map()->size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["keys"] = static_cast<double>(entries);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(literalLineOfDistinctKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
