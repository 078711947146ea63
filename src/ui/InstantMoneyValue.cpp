#include "ui/InstantMoneyValue.hpp"

namespace game {

void InstantMoneyValue::onCreate() {}
void InstantMoneyValue::onEnable() {}

}  // namespace game
