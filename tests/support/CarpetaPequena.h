#pragma once

#include <QString>

namespace ostrane {

/// A file system of its own, `kb` kilobytes large, mounted on an empty folder for as long as the object
/// lives. Valida() is false where the test may not mount one.
class CarpetaPequena {
public:
    CarpetaPequena(const QString& ruta, int kb);
    ~CarpetaPequena();
    CarpetaPequena(const CarpetaPequena&) = delete;
    CarpetaPequena& operator=(const CarpetaPequena&) = delete;

    bool Valida() const { return montada_; }
    /// Fills it but for about `kb` kilobytes.
    void Llenar(int kb) const;

private:
    QString ruta_;
    bool montada_ = false;
};

} // namespace ostrane
