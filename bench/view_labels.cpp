// One repaint's label placing: N bearing and arc labels on a full-HD canvas, each trying up to ten candidate
// places along its line, through the bucketed overlap test and through a plain walk over every placed label.
#include "view/LabelOverlap.h"

#include <QList>
#include <QRectF>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// One label's line of places: the first rectangle, then the same one moved on by the step at each
// retry.
struct Candidate {
    QRectF first;
    QPointF step;
};

std::vector<Candidate> Labels(int count)
{
    // The fixed seed gives both benchmarks the same labels for the same count, so their times can
    // be compared.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(0, 1920), y(0, 1080), direction(-12, 12);
    std::vector<Candidate> labels;
    for (int i = 0; i < count; ++i)
        labels.push_back({QRectF(x(random), y(random), 60, 16), QPointF(direction(random), direction(random))});
    return labels;
}

// The test must itself record a rectangle it finds free, since nothing here does; later labels
// then collide with it.
template <class Test> int PlaceAll(const std::vector<Candidate>& labels, Test&& overlaps)
{
    int placed = 0;
    for (const Candidate& c : labels) {
        QRectF r = c.first;
        // The places tried are first + 0 to 9 steps: with a step of (5, -3), the last lies (45,
        // -27) away. A label with all ten taken is dropped uncounted.
        for (int attempt = 0; attempt < 10; ++attempt, r.translate(c.step))
            if (!overlaps(r)) {
                ++placed;
                break;
            }
    }
    return placed;
}

void BM_LabelOverlapBuckets(benchmark::State& state)
{
    const std::vector<Candidate> labels = Labels(int(state.range(0)));
    for (auto _ : state) {
        // Without this, labels placed in the previous iteration would still block this one's.
        Game::Display::LabelRects.clear();
        benchmark::DoNotOptimize(PlaceAll(labels, [](const QRectF& r) { return Game::Display::CheckLabelOverlap(r); }));
    }
    state.SetComplexityN(state.range(0));
}

void BM_LabelOverlapPlainWalk(benchmark::State& state)
{
    const std::vector<Candidate> labels = Labels(int(state.range(0)));
    QList<QRectF> placed;
    for (auto _ : state) {
        placed.clear();
        benchmark::DoNotOptimize(PlaceAll(labels, [&](const QRectF& r) {
            for (const QRectF& p : placed)
                if (Game::Display::CLabelRects::Overlap(p, r))
                    return true;
            // Reached only when no placed label overlaps, so the list grows by accepted labels
            // alone.
            placed.append(r);
            return false;
        }));
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Runs 64, 256, 1024 and 4096 labels, from which the growth in time is fitted.
BENCHMARK(BM_LabelOverlapBuckets)->RangeMultiplier(4)->Range(64, 4096)->Complexity();
BENCHMARK(BM_LabelOverlapPlainWalk)->RangeMultiplier(4)->Range(64, 4096)->Complexity();
