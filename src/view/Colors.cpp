#include "view/Colors.h"

namespace Game::Display::Colors {

void LoadColors(const Shell::Json::Value&) {}

Shell::Json::Value SaveColors()
{
    return Shell::Json::Value::object();
}

} // namespace Game::Display::Colors
