#pragma once

#include <QString>

#include <optional>

// Settings files in the Windows profile format. Sections and keys are matched without regard to case.
namespace ostrane {

/// The first 254 characters of the value, or `defecto` when it is empty or there is none to be read.
QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave,
                const QString& defecto = {});

/// Sets one key, creating the file, the section or the key as needed; every other line stays as it is.
/// False when the file is read-only, damaged or out of reach, and then it is untouched.
bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor);
/// The same, throwing what kept it from being written.
void GuardarIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor);

/// Why a settings file can be neither read nor written, in words that follow its name for the user: it holds
/// NUL bytes, as a power cut leaves one, it is a folder, a FIFO or a device (through a link), or it is
/// another user's who lets nobody else read it. Nothing for a sound or missing file. Opens nothing that could
/// make it wait.
std::optional<QString> DanoDeIni(const QString& archivo);

/// A settings file that `DanoDeIni` finds damaged is renamed beside itself, "quelix.ini" to
/// "quelix-dañado.ini" (or "-dañado-2.ini" and on), and the new path is given; nothing for a sound or missing
/// file. Throws, naming the cause, when it cannot be moved.
std::optional<QString> ApartarIniDanado(const QString& archivo);

} // namespace ostrane
