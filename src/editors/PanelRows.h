// What the tables of unit panels share: each row serves some unit kinds, and a kind finds the one row serving it.
#pragma once

#include "model/Unit.h"
#include "shell/Failure.h"

#include <algorithm>
#include <vector>

namespace Editors {

// The row whose kinds hold the kind; nullptr when none does.
template <class Row> const Row* FindRowServing(const std::vector<Row>& rows, Game::Unit::Kind kind)
{
    for (const Row& row : rows)
        if (std::ranges::find(row.kinds, kind) != row.kinds.end())
            return &row;
    return nullptr;
}

// The same; throws CheckFailed (`what`) when none does.
template <class Row> const Row& RowServing(const std::vector<Row>& rows, Game::Unit::Kind kind, const char* what)
{
    const Row* row = FindRowServing(rows, kind);
    if (!row)
        throw Shell::CheckFailed(what);
    return *row;
}

} // namespace Editors
