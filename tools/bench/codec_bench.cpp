// Decoding time against input size, up to a record of 100,000 keys. Each family ends with the growth that
// fits its timings best.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include "data/expando_object.h"
#include "data/haxe_serializer.h"
#include "data/haxe_unserializer.h"
#include "data/pack_map.h"
#include "data/session_frame.h"

namespace pipfort {
namespace {

constexpr int kMegabyte = 1024 * 1024;

using Shape = Record (*)(int64_t size);

Record ManyKeys(int64_t size) {
    Record record = MakeRecord();
    for (int i = 0; i < size; ++i) record->Set(fmt::format("key{}", i), i);
    return record;
}

Record TableRows(int64_t size) {
    const List rows = MakeList();
    for (int i = 0; i < size; ++i) {
        rows->push_back(MakeRecord({{"id", i}, {"name", fmt::format("row {}", i)}, {"rate", 0.25f}}));
    }
    return MakeRecord({{"rows", rows}});
}

template <typename Input, typename Decode>
void Measure(benchmark::State& state, const Input& input, Decode decode) {
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(decode(input));
    state.SetComplexityN(state.range());
    state.SetItemsProcessed(state.iterations() * state.range());
}

void DecodeJson(benchmark::State& state, Shape shape) {
    Measure(state, shape(state.range())->ToJSONString(),
            [](std::string_view text) { return ExpandoObject::FromJSONString(text); });
}

void DecodeHaxe(benchmark::State& state, Shape shape) {
    Measure(state, HaxeSerializer::Run(shape(state.range())), HaxeUnserializer::Run);
}

void DecodeFrame(benchmark::State& state, Shape shape) {
    Measure(state, EncodeSessionFrame(shape(state.range())), DecodeSessionFrame);
}

void DecodeMessagePack(benchmark::State& state, Shape shape) {
    const Record record = shape(state.range());
    PackMap map;
    for (const auto& [key, value] : *record) map.Add(key, PackValue::From(value));
    Measure(state, map.EncodeToBytes(), PackValue::ParseFromBytes);
}

// Left alone, the allocator hands the largest results back to the system after every run, and only they then
// pay for fresh pages: a step in the curve that says nothing about the decoders.
void KeepFreedMemory(const benchmark::State&) {
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 1024 * kMegabyte);
}

void ReleaseFreedMemory(const benchmark::State&) {
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    malloc_trim(0);
}

void Sizes(benchmark::internal::Benchmark* family) {
    family->Setup(KeepFreedMemory)->Teardown(ReleaseFreedMemory);
    family->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMicrosecond)->Complexity();
}

BENCHMARK_CAPTURE(DecodeJson, keys, ManyKeys)->Apply(Sizes);
BENCHMARK_CAPTURE(DecodeJson, rows, TableRows)->Apply(Sizes);
BENCHMARK_CAPTURE(DecodeHaxe, keys, ManyKeys)->Apply(Sizes);
BENCHMARK_CAPTURE(DecodeHaxe, rows, TableRows)->Apply(Sizes);
BENCHMARK_CAPTURE(DecodeFrame, keys, ManyKeys)->Apply(Sizes);
BENCHMARK_CAPTURE(DecodeMessagePack, keys, ManyKeys)->Apply(Sizes);

}  // namespace
}  // namespace pipfort
