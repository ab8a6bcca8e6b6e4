/*
 * Reads and changes single keys of a settings file, working on its text as a list of lines.
 * Reading and saving share Buscar to find the key and ValorDe to take its value, so both agree on
 * what a line holds. A save changes or adds only the lines it needs and then writes the whole text
 * back. Damage is judged apart from that: DanoDeIni names it and ApartarIniDanado renames the file
 * on its word.
 */
#include "platform/os/Ini.h"

#include "platform/os/Abrir.h"
#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

constexpr int LongitudMaxima = 254;

// Only `a`, the text from the file, is trimmed: a `b` with spaces around it matches nothing.
bool Iguales(QStringView a, QStringView b) {
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

struct Lugar {
    qsizetype Linea = -1;        ///< the line that holds the key
    qsizetype FinDeSeccion = -1; ///< the line after the section's last entry
};

// The first matching key wins. When there is none, FinDeSeccion tells where to insert it, and both
// fields stay at -1 if the section is missing too.
Lugar Buscar(const QStringList& lineas, const QString& seccion, const QString& clave) {
    Lugar lugar;
    bool dentro = false;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString linea = lineas[i].trimmed();
        if (linea.startsWith('['))
            dentro = Iguales(linea.mid(1).section(']', 0, 0), seccion);
        else if (linea.startsWith(';') || !linea.contains('='))
            continue;
        else if (dentro && Iguales(linea.section('=', 0, 0), clave))
            return {.Linea = i};
        // Comments and blank lines never get here, so a new key goes above the blank lines that
        // close a section. With "[a]", "x=1", "", "[b]" the place for `a` is 2. A bare header
        // counts, which gives an empty section its place.
        if (dentro)
            lugar.FinDeSeccion = i + 1;
    }
    return lugar;
}

// Cuts at the first '=' only: "ruta=a=b" gives "a=b". One pair of equal quotes is dropped; a lone
// quote is kept.
QString ValorDe(const QString& linea) {
    const QString valor = linea.section('=', 1).trimmed();
    const bool entreComillas =
        valor.size() >= 2 && valor.front() == valor.back() && QString("\"'").contains(valor[0]);
    return entreComillas ? valor.mid(1, valor.size() - 2) : valor;
}

QStringList Lineas(const QByteArray& contenido) {
    QStringList lineas = DecodificarTexto(contenido).replace("\r\n", "\n").split('\n');
    // The final line end leaves an empty piece after the split. Dropping it keeps Componer, which
    // adds that line end again, from growing the file at each save. Empty content gives no lines.
    if (lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

/// Keeps the line ends and, as long as the text fits it, the encoding of the file as it was.
QByteArray Componer(const QStringList& lineas, const QByteArray& anterior) {
    // One CRLF anywhere makes every line end so; a new file gets LF.
    const QString salto = anterior.contains("\r\n") ? "\r\n" : "\n";
    return CodificarTexto(lineas.join(salto) + salto, anterior);
}

bool EstaDanado(const QByteArray& contenido) {
    return contenido.contains('\0');
}

} // namespace

QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave,
                const QString& defecto) {
    QStringList lineas;
    Intentar([&] { lineas = Lineas(LeerArchivo(archivo)); });
    // A missing key gives index -1, for which `value` returns an empty string, and so `defecto`.
    // An unreadable file ends the same way, with no lines.
    const QString valor = ValorDe(lineas.value(Buscar(lineas, seccion, clave).Linea));
    return valor.isEmpty() ? defecto : valor.left(LongitudMaxima);
}

bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor) {
    return Intentar([&] { GuardarIni(archivo, seccion, clave, valor); });
}

void GuardarIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor) {
    const QByteArray anterior =
        QFileInfo::exists(ResolverRuta(archivo)) ? LeerArchivo(archivo) : QByteArray();
    if (EstaDanado(anterior))
        throw Error(Error::DatoNoValido, "No se puede guardar " + clave + " en " + archivo +
                                             ": el archivo está dañado, tiene caracteres nulos");
    // A line break would split the entry, and its tail would be read back as another key or
    // section.
    if (valor.contains('\n') || valor.contains('\r'))
        throw Error(Error::DatoNoValido,
                    "No se puede guardar " + clave + " en " + archivo + ": el valor tiene un salto de línea");

    QStringList lineas = Lineas(anterior);
    const Lugar lugar = Buscar(lineas, seccion, clave);
    // An equal value leaves the file unwritten, quotes around it included: k="v" already holds v.
    if (lugar.Linea >= 0 && ValorDe(lineas[lugar.Linea]) == valor)
        return;
    const QString entrada = clave + '=' + valor;
    if (lugar.Linea >= 0)
        lineas[lugar.Linea] = entrada;
    else if (lugar.FinDeSeccion >= 0)
        lineas.insert(lugar.FinDeSeccion, entrada);
    else
        lineas << '[' + seccion + ']' << entrada;
    EscribirArchivo(archivo, Componer(lineas, anterior));
}

std::optional<QString> DanoDeIni(const QString& archivo) {
    const QString ruta = ResolverRuta(archivo);
    // Comes before the open, since opening a FIFO for reading can wait for a writer.
    if (const std::optional<QString> clase = NoEsArchivoNormal(ruta))
        return *clase == "es una carpeta" ? *clase : "no es un archivo normal: " + *clase;
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat estado {};
    if (::stat(nombre.constData(), &estado) != 0)
        return std::nullopt; // missing
    // Opened only to learn whether permissions allow it; LeerArchivo does the reading below.
    // `errno` must be checked before another call changes it.
    const int descriptor = AbrirPropio(ruta, O_RDONLY, Enlace::Seguir);
    if (descriptor < 0) {
        if (errno != EACCES && errno != EPERM)
            return std::nullopt; // out of reach for now, as a disk that fails: no reason to set it aside
        // Left so by a start as the administrator, most often.
        return estado.st_uid != ::geteuid() ? "pertenece a otro usuario y no se puede leer"
                                            : "no tiene permiso de lectura";
    }
    ::close(descriptor);
    QByteArray contenido;
    if (!Intentar([&] { contenido = LeerArchivo(ruta); }) || !EstaDanado(contenido))
        return std::nullopt;
    return "estaba dañado: tiene caracteres nulos, como los que deja un corte de luz";
}

std::optional<QString> ApartarIniDanado(const QString& archivo) {
    const QFileInfo actual(ResolverRuta(archivo));
    if (!DanoDeIni(archivo))
        return std::nullopt;
    // Tries names until one is free. The rename itself detects a taken name, so no other program
    // can slip a file in between a check and the move.
    for (int n = 1;; ++n) {
        const QString apartado =
            actual.dir().filePath(actual.completeBaseName() + "-dañado" +
                                  (n > 1 ? '-' + QString::number(n) : "") + '.' + actual.suffix());
        // Never over an earlier one: it may be all that is left of what the user had set.
        if (RenombrarSinReemplazar(actual.filePath(), apartado))
            return apartado;
        if (errno != EEXIST)
            throw Error(Error::ArchivoInaccesible,
                        "No se ha podido apartar el archivo " + archivo + ": " + CausaDelSistema(errno));
    }
}

} // namespace ostrane
