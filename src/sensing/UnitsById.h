// The units a bearing reader may name, by identity: built once per document, so each bearing's emitter is one
// lookup rather than a walk of the unit list. It reads only the list it is given, so it can be built off the
// user-interface thread from the units a reader made.
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace Game::Unit {
class CUnit;
}

namespace Game::PassiveBearings {

class UnitsById {
public:
    UnitsById() = default;
    // Where two units share an identity, the one earlier in the list is found.
    explicit UnitsById(const std::vector<std::shared_ptr<Unit::CUnit>>& units);

    // The unit whose IdNum equals the text exactly; null when none has it.
    std::shared_ptr<Unit::CUnit> Find(const QString& idNum) const;

private:
    QHash<QString, std::shared_ptr<Unit::CUnit>> units_;
};

} // namespace Game::PassiveBearings
