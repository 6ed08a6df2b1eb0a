// Solver speed on random end positions: card mode (every legal card valued), as the play
// sheets ask it. Each benchmark solves the same fixed sample one position at a time and reports
// the median and the worst time of a single position, and the nodes searched, which change only
// when the search itself changes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "random_positions.h"
#include "solver/solveur.h"

namespace {

using namespace karvelto;

std::vector<Tdonne> Sample(int cardsPerHand, int count) {
  std::mt19937_64 rng(1000 + cardsPerHand);
  std::vector<Tdonne> sample;
  for (int i = 0; i < count; ++i) {
    const int onTable = static_cast<int>(rng() % 4);
    const Strain strain = static_cast<Strain>(rng() % 5);
    const Seat leader = 1 + static_cast<Seat>(rng() % 4);
    sample.push_back(
        karvelto::testing::RandomEndPosition(rng, cardsPerHand, onTable, strain, leader));
  }
  return sample;
}

// Solves `sample` one position at a time in `mode` for every iteration and reports the nodes of
// one pass and the median and worst time of a single position.
void SolveSample(benchmark::State& state, const std::vector<Tdonne>& sample, std::int32_t mode) {
  auto solveur = std::make_unique<SolveurDoubleMort>();
  Tfutursplis resultat;
  std::vector<double> micros(sample.size());
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    const std::uint64_t before = solveur->NoeudsCherches();
    for (std::size_t i = 0; i < sample.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      solveur->Requete = sample[i];
      solveur->Requete.ModeSolveur = mode;
      solveur->ResultatSolveur = &resultat;
      solveur->ResoudrePosition();
      benchmark::DoNotOptimize(resultat.plis[1]);
      micros[i] =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count();
    }
    nodes = solveur->NoeudsCherches() - before;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["positions"] = static_cast<double>(sample.size());
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
}

void CardMode(benchmark::State& state) {
  SolveSample(state, Sample(static_cast<int>(state.range(0)), 200), kModeCartes);
}
void TrickMode(benchmark::State& state) {
  SolveSample(state, Sample(static_cast<int>(state.range(0)), 200), kModePlis);
}

BENCHMARK(CardMode)->DenseRange(5, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(TrickMode)->DenseRange(5, 8)->Unit(benchmark::kMillisecond);

// Full deals in trick mode, each strain and leader in turn, every solve from fresh tables: the
// cost of one entry of a contract table without the tables shared between entries.
void FullDeals(benchmark::State& state) {
  std::mt19937_64 rng(52);
  std::vector<Tdonne> sample;
  for (int i = 0; i < 10; ++i) {
    sample.push_back(karvelto::testing::RandomEndPosition(rng, 13, 0, static_cast<Strain>(i % 5),
                                                          1 + static_cast<Seat>(i % 4)));
  }
  SolveSample(state, sample, kModePlis);
}
BENCHMARK(FullDeals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
