#include "art/Sound.h"

#include <algorithm>
#include <cmath>

#include "art/Paint.h"

namespace corv::art {

namespace {

// Low-passed noise that wraps around: the filter runs over the loop twice and only the
// second pass is kept, so its state at the start equals its state at the end.
std::vector<double> WaterNoise(std::size_t n, Rng& rng) {
  std::vector<double> white(n);
  for (double& w : white) w = rng.Uniform(-1, 1);
  std::vector<double> out(n);
  double a = std::exp(-2 * M_PI * 500.0 / kSoundRate), b = std::exp(-2 * M_PI * 90.0 / kSoundRate);
  double s1 = 0, s2 = 0, slow = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      s1 = a * s1 + (1 - a) * white[i];
      s2 = a * s2 + (1 - a) * s1;
      slow = b * slow + (1 - b) * white[(i * 7) % n];
      if (pass == 1) out[i] = s2 * 2.2 + slow * 3.0;
    }
  }
  return out;
}

void AddBubble(std::vector<double>& loop, std::size_t start, double f0, double decay, double amp) {
  std::size_t n = loop.size();
  std::size_t length = static_cast<std::size_t>(decay * 6 * kSoundRate);
  double phase = 0;
  for (std::size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / kSoundRate;
    double f = f0 * (1 + 1.6 * t / (decay * 6));
    phase += 2 * M_PI * f / kSoundRate;
    double attack = std::min(1.0, t / 0.0015);
    loop[(start + i) % n] += amp * attack * std::exp(-t / decay) * std::sin(phase);
  }
}

// The loop is periodic, so it may start anywhere: start it at a zero crossing in its quietest
// stretch, so that playback does not begin with a click.
std::size_t QuietStart(const std::vector<double>& loop) {
  constexpr std::size_t kWindow = 2048;
  std::size_t n = loop.size(), best = 0;
  double energy = 0;
  for (std::size_t i = 0; i < kWindow; ++i) energy += loop[i] * loop[i];
  double lowest = energy;
  for (std::size_t i = 1; i < n; ++i) {
    double leaving = loop[i - 1], entering = loop[(i + kWindow - 1) % n];
    energy += entering * entering - leaving * leaving;
    if (energy < lowest) {
      lowest = energy;
      best = i;
    }
  }
  std::size_t at = (best + kWindow / 2) % n;
  for (std::size_t k = 0; k < kWindow / 2; ++k) {
    std::size_t i = (at + k) % n;
    if ((loop[i] <= 0) != (loop[(i + 1) % n] <= 0)) return (i + 1) % n;
  }
  return at;
}

}  // namespace

std::vector<std::int16_t> BubblingLoop() {
  std::size_t n = static_cast<std::size_t>(kSoundSeconds * kSoundRate);
  Rng rng(2024);
  std::vector<double> loop = WaterNoise(n, rng);
  for (double& v : loop) v *= 0.09;
  // bubbles come in little bursts, as from an air stone
  double t = 0;
  while (t < kSoundSeconds) {
    int burst = rng.Integer(1, 6);
    for (int i = 0; i < burst; ++i) {
      double at = t + rng.Uniform(0, 0.25);
      AddBubble(loop, static_cast<std::size_t>(at * kSoundRate) % n, rng.Uniform(380, 1500),
                rng.Uniform(0.012, 0.04), rng.Uniform(0.08, 0.3));
    }
    t += rng.Uniform(0.08, 0.45);
  }
  std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(QuietStart(loop)),
              loop.end());
  double peak = 1e-9;
  for (double v : loop) peak = std::max(peak, std::fabs(v));
  std::vector<std::int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i)
    out[i] = static_cast<std::int16_t>(std::lround(loop[i] / peak * 0.7 * 32767));
  return out;
}

}  // namespace corv::art
