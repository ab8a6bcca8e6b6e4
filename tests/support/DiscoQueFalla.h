#pragma once

#include <QString>
#include <QTemporaryDir>

namespace ostrane {

/// Puts a file on a failing disk of its own, where it stays in its place: a loop device, mounted read-only,
/// whose copy of the file is laid over the file. Every read of it but of its first `legibles` bytes (which
/// the system reads ahead of what is asked: 16 KiB give the first bytes) then fails as on a damaged disk,
/// with EIO. Only root can do that: ask Posible() first.
class DiscoQueFalla {
public:
    static bool Posible();

    DiscoQueFalla(const QString& archivo, int legibles);
    ~DiscoQueFalla();
    DiscoQueFalla(const DiscoQueFalla&) = delete;

private:
    QTemporaryDir carpeta_;
    QString archivo_;
    QString dispositivo_;
};

} // namespace ostrane
