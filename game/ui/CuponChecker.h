// The coupon panel: the valid codes (kCodes, set on the panel by the scene), a redeemed flag per code
// (saved as "cuponNum" + index), the entry field and the panel's message. A valid code
// not redeemed yet pays 100 diamonds. Only Korean systems show the panel, so its texts
// exist only in Korean.
//
// A refused code (wrong, or redeemed already) shows the prompt again and shakes the field.
//
// Redeemed codes stay redeemed across starts: set-up reads the saved flags as they are
// and never writes 0 over them, so restarting the game cannot pay a code twice.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class CouponField;

class CuponChecker : public engine::Component {
public:
    static constexpr int64_t kReward = 100;
    static inline const std::string kPrompt = "여기에 입력하세요.";
    static inline const std::string kPaid = "다이아 100개 지급.";
    // The public promo codes, in the order of their saved flags (SaveKey). Typed input is
    // upper-cased, so every code is upper case.
    static constexpr std::array<const char*, 3> kCodes = {"BARRAGE100", "TANKLAUNCH", "INVADERS2024"};

    std::vector<std::string> cuponNum;  // the valid codes, upper case
    std::vector<int32_t> cuponCheck;    // per code: 1 redeemed, 0 not yet
    engine::InputField* input = nullptr;
    engine::Text* messageText = nullptr;
    bool check = false;
    CouponField* fieldLook = nullptr;  // shaken when a code is refused (wrong or used)

    void Start() override;
    // Tries the typed code (the panel's confirm button).
    void CompareNum();

    static std::string SaveKey(size_t index) { return "cuponNum" + std::to_string(index); }

private:
    void SetMessage(const std::string& text);
};
