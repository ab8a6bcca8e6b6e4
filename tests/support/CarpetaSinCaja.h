#pragma once

#include <QString>

namespace ostrane {

/// A folder that does not tell letter case apart and has no unnamed files, as a memory stick formatted for
/// cameras and other systems: an exFAT file system of its own, mounted on an empty folder for as long as
/// the object lives. Valida() is false where the test may not mount one.
class CarpetaSinCaja {
public:
    explicit CarpetaSinCaja(const QString& ruta, int mb = 32);
    ~CarpetaSinCaja();
    CarpetaSinCaja(const CarpetaSinCaja&) = delete;
    CarpetaSinCaja& operator=(const CarpetaSinCaja&) = delete;

    bool Valida() const { return montada_; }

private:
    QString ruta_;
    QString imagen_;
    QString dispositivo_;
    bool montada_ = false;
};

} // namespace ostrane
