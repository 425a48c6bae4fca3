/*
 * Renders a JSON recipe into a WAV file. AddVoice has sox make each tone and sums the tones into
 * one mix of float samples; BakeSound then applies the effects, fades the end, folds the loop and
 * sets the peak. Samples travel to and from sox as raw files with fixed names in the work folder,
 * so two bakes must not use one folder at the same time.
 */
#include "bake/sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace skarnel::bake {
namespace {

using Json = nlohmann::ordered_json;
using Samples = std::vector<float>;

constexpr int kRate = 44100;

size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
// 0 dB gives 1, and -20 dB gives 0.1.
float Amplitude(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

void Save(const Samples& samples, const Path& file) {
  WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

// `input` is a file of raw samples, or "-n" for silence. The -R makes noise the same in every build.
Samples Sox(const std::string& input, const std::string& effects, const Path& workFolder) {
  const Path output = workFolder / "output.f32";
  // Raw samples have no header, so the rate and channels before `input` describe it to sox; the
  // second -c belongs to the output.
  std::vector<std::string> command{"sox", "-R", "-r", std::to_string(kRate), "-c", "1", input, "-c", "1", output};
  for (const std::string& word : SplitWords(effects)) command.push_back(word);
  Run(command);

  const std::string bytes = ReadFile(output);
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

void Normalise(Samples& samples, double peakDecibels) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // A peak of 0 would make the gain below a division by zero.
  if (peak == 0) throw std::runtime_error("the sound is silent");
  const float gain = Amplitude(peakDecibels) / peak;
  for (float& sample : samples) sample *= gain;
}

// Each word of the score is "BEAT" or "BEAT:NOTE", and a chord is "BEAT:NOTE+NOTE".
void AddVoice(Samples& mix, const Json& voice, double beatSeconds, const Path& workFolder) {
  std::string score;
  for (const Json& line : voice.at("play")) score += line.get<std::string>() + " ";

  std::map<std::string, Samples> tones;
  for (const std::string& word : SplitWords(score)) {
    // stod stops at the colon: "1.5:C4" gives 1.5, which at 0.5 seconds a beat is 0.75 s, or
    // sample 33075.
    const size_t start = SampleCount(std::stod(word) * beatSeconds);
    const size_t colon = word.find(':');
    const std::string chord = colon == std::string::npos ? "A4" : word.substr(colon + 1);
    for (const std::string& note : SplitWords(ReplaceAll(chord, "+", " "))) {
      // Kept per voice, so a note that is played again does not run sox again.
      Samples& tone = tones[note];
      if (tone.empty()) {
        tone = Sox("-n", ReplaceAll(voice.at("sox"), "{note}", note), workFolder);
        Normalise(tone, voice.value("gain", 0.0));
      }
      // New samples start at zero. Overlapping tones may add up to more than 1, which floats can
      // hold until the mix is normalised.
      mix.resize(std::max(mix.size(), start + tone.size()));
      for (size_t i = 0; i < tone.size(); ++i) mix[start + i] += tone[i];
    }
  }
}

// What rings on past the end is heard at the start, so the seam is like any other moment.
Samples FoldIntoLoop(const Samples& samples, size_t length) {
  if (length == 0) throw std::runtime_error("the loop has no length");
  Samples loop(length);
  // With a length of 100, sample 130 is added to sample 30. A mix shorter than the loop is
  // followed by silence.
  for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
  return loop;
}

// Fades the last 10 ms, 441 samples, down to exactly 0, so that the sound does not end in a click.
// A shorter sound fades over its whole length.
void FadeEnd(Samples& samples) {
  const size_t length = std::min(samples.size(), SampleCount(0.01));
  for (size_t i = 0; i < length; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / length;
}

}  // namespace

void BakeSound(const Path& recipeFile, const Path& output, const Path& workFolder) {
  create_directories(workFolder);
  const Json recipe = Json::parse(ReadFile(recipeFile));
  const double beatSeconds = recipe.value("beat", 1.0);
  const double peak = recipe.at("peak");
  if (peak >= 0) throw std::runtime_error("the peak must be below 0 dB");
  const Path mixFile = workFolder / "mix.f32";

  Samples mix;
  for (const Json& voice : recipe.at("voices")) AddVoice(mix, voice, beatSeconds, workFolder);
  if (recipe.contains("effects")) {
    Normalise(mix, -18);  // Headroom: sox clips between effects.
    Save(mix, mixFile);
    mix = Sox(mixFile, recipe.at("effects"), workFolder);
  }
  FadeEnd(mix);
  // Folded after the fade, so that the tail dies away inside the loop; fading afterwards would
  // leave a dip at the seam. The loop is given in beats: 8 beats of 0.5 seconds make 176400
  // samples.
  if (recipe.contains("loop")) mix = FoldIntoLoop(mix, SampleCount(recipe.at("loop").get<double>() * beatSeconds));
  // Comes last because effects and folding both change the peak.
  Normalise(mix, peak);
  Save(mix, mixFile);
  Run({"sox", "--no-dither", "-r", std::to_string(kRate), "-c", "1", mixFile, "-b", "16", "-e", "signed", output});
}

}  // namespace skarnel::bake
