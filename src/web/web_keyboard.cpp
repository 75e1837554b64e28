#include "web/web_keyboard.hpp"

#include "web/page_bridge.hpp"

namespace bolanova {

int WebKeyboard::ReadKey(const Awaited&) { return bolanova_wait_for_key(); }

}  // namespace bolanova
