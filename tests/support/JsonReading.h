// A value built in a test, or written by a writer, read back as a reader would read it from a file.
#pragma once

#include "shell/Json.h"

namespace Testing {

inline Shell::Json::Document Read(const Shell::Json::Value& value)
{
    return Shell::Json::Parse(Shell::Json::Dump(value));
}

// A written file's text as a value a test can take apart and compare.
inline Shell::Json::Value Tree(const QByteArray& text)
{
    return Shell::Json::Value::parse(text.constBegin(), text.constEnd());
}

} // namespace Testing
