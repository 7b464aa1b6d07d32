#pragma once
// A float that stays within 0..1: what an image's fill amount and a scrollbar's value and size
// hold. It reads and writes like a plain float (`fill = 1.5f` stores 1, `fill -= 0.1f` works), so
// game code that steps a bar past its end reads back the clamped value, as the bar shows it.
namespace engine {

class UnitValue {
 public:
  constexpr UnitValue(float v = 0) : v_(Clamp(v)) {}
  constexpr UnitValue& operator=(float v) {
    v_ = Clamp(v);
    return *this;
  }
  constexpr operator float() const { return v_; }
  constexpr float get() const { return v_; }
  constexpr UnitValue& operator+=(float d) { return *this = v_ + d; }
  constexpr UnitValue& operator-=(float d) { return *this = v_ - d; }
  constexpr UnitValue& operator*=(float f) { return *this = v_ * f; }

 private:
  // NaN becomes 0, so a bad division never leaves a bar undrawable.
  static constexpr float Clamp(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
  float v_;
};

}  // namespace engine
