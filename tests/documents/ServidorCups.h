#pragma once

#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QDir>

namespace ostrane {

/// A real print server, which the program is pointed at. It has no printer until one is added. Its printers
/// hand every job to a backend of the test's own, which keeps each document that reaches it.
class ServidorCups : public Servidor {
public:
    /// `limites`: <Limit> blocks of its policy, before the one that lets anybody do anything.
    explicit ServidorCups(const QByteArray& limites = {}) {
        QString archivos = "FileDevice Yes\nServerBin " + carpeta_.filePath("bin") + '\n';
        for (const char* clave : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"}) {
            CrearCarpeta(carpeta_.filePath(clave));
            archivos += QString("%1 %2\n").arg(clave, carpeta_.filePath(clave));
        }
        for (const char* clave : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
            archivos += QString("%1 %2\n").arg(clave, carpeta_.filePath(clave));
        EscribirArchivo(carpeta_.filePath("files.conf"), archivos.toUtf8());
        EscribirArchivo(carpeta_.filePath("cupsd.conf"),
                        "Listen " + direccion_.toUtf8() +
                            "\nBrowsing No\nWebInterface No\n"
                            "<Policy default>\nJobPrivateValues none\n" +
                            limites + "<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        CrearBackend();
        Iniciar("/usr/sbin/cupsd",
                {"-f", "-c", carpeta_.filePath("cupsd.conf"), "-s", carpeta_.filePath("files.conf")});
        qputenv("CUPS_SERVER", direccion_.toUtf8());
    }

    /// A stopped printer takes jobs and keeps them; one that runs hands them to the backend at once.
    enum class Cola { Detenida, EnMarcha };

    /// Adds a printer and makes it the default. A fault of its backend aborts the job.
    void AnadirImpresora(Cola cola = Cola::Detenida, const QString& nombre = "taller") const {
        QStringList argumentos = {"-p", nombre};
        if (cola == Cola::EnMarcha)
            argumentos << "-E";
        Ejecutar("/usr/sbin/lpadmin",
                 argumentos + QStringList{"-v", "carpeta:/", "-o", "printer-error-policy=abort-job"});
        Predeterminar(nombre);
        Ejecutar("/usr/sbin/cupsaccept", {nombre});
    }

    void Predeterminar(const QString& nombre) const { Ejecutar("/usr/sbin/lpadmin", {"-d", nombre}); }

    /// A fault of its backend has the job held, to be tried again later.
    void Reintentar(const QString& nombre) const {
        Ejecutar("/usr/sbin/lpadmin", {"-p", nombre, "-o", "printer-error-policy=retry-job"});
    }

    /// The default printer turns every job away, as `cupsreject` makes it.
    void Rechazar() const { Ejecutar("/usr/sbin/cupsreject", {"taller"}); }

    /// How its backend ends a job: the server aborts the job after a fault, and cancels it when asked to.
    enum class Fallo { Averia = 1, Anulacion = 5 };

    /// Its backend fails on the job of that title, as a jammed printer would, or has it cancelled.
    void Fallar(const QString& titulo, Fallo fallo = Fallo::Averia, const QString& nombre = "taller") const {
        for (const Fallo cada : {Fallo::Averia, Fallo::Anulacion})
            BorrarArchivo(Llegados(nombre) + QString(".fallo-%1").arg(static_cast<int>(cada)));
        EscribirArchivo(Llegados(nombre) + QString(".fallo-%1").arg(static_cast<int>(fallo)),
                        titulo.toUtf8());
    }

    /// A job of another user named `titulo`, which the printer keeps printing until Soltar().
    void Ocupar(const QString& titulo, const QString& nombre = "taller") const {
        EscribirArchivo(Llegados(nombre) + ".lento", titulo.toUtf8());
        EscribirArchivo(carpeta_.filePath("ajeno.pdf"), "%PDF-1.4\n");
        Ejecutar("lp", {"-h", direccion_, "-d", nombre, "-U", "otro", "-t", titulo,
                        carpeta_.filePath("ajeno.pdf")});
    }
    void Soltar(const QString& nombre = "taller") const { BorrarArchivo(Llegados(nombre) + ".lento"); }

    /// Once its backend has printed a job, `otra` becomes the default printer, as if someone chose it then.
    void CambiarLaPredeterminadaAlImprimir(const QString& otra, const QString& nombre = "taller") const {
        EscribirArchivo(Llegados(nombre) + ".cambio", otra.toUtf8());
    }

    /// Once its backend has printed a job, the printer is deleted, as if someone removed it then.
    void BorrarAlImprimir(const QString& nombre = "taller") const {
        EscribirArchivo(Llegados(nombre) + ".borrar", nombre.toUtf8());
    }

    /// The folder where the backend of that printer leaves each document: "7-Certificado1.pdf" for job 7.
    QString Llegados(const QString& nombre = "taller") const {
        return carpeta_.filePath("llegados/" + nombre);
    }
    /// The documents that reached that printer's backend, in the order of their jobs.
    QStringList Documentos(const QString& nombre = "taller") const {
        QStringList documentos = QDir(Llegados(nombre)).entryList(QDir::Files);
        std::ranges::sort(documentos, {}, [](const QString& d) { return d.section('-', 0, 0).toInt(); });
        for (QString& documento : documentos)
            documento = Llegados(nombre) + '/' + documento;
        return documentos;
    }

    /// "name,copies" of each job of the default printer, in order. A job of one copy names none.
    QStringList Trabajos(const QString& nombre = "taller") const {
        EscribirArchivo(carpeta_.filePath("trabajos.test"), R"({
            OPERATION Get-Jobs
            GROUP operation-attributes-tag
            ATTR charset attributes-charset utf-8
            ATTR language attributes-natural-language es
            ATTR uri printer-uri $uri
            ATTR keyword which-jobs all
            ATTR keyword requested-attributes job-name,copies
            DISPLAY job-name
            DISPLAY copies
        })");
        return Ejecutar("ipptool", {"-c", "ipp://" + direccion_ + "/printers/" + nombre,
                                    carpeta_.filePath("trabajos.test")})
            .split('\n', Qt::SkipEmptyParts)
            .mid(1);
    }

private:
    /// The server runs it as root only when nobody else may change it or its folder.
    void CrearBackend() const {
        CrearCarpeta(carpeta_.filePath("bin/backend"));
        CrearCarpeta(carpeta_.filePath("bin/daemon"));
        CrearCarpeta(carpeta_.filePath("llegados"));
        QFile::link("/usr/lib/cups/daemon/cups-exec", carpeta_.filePath("bin/daemon/cups-exec"));
        const QString backend = carpeta_.filePath("bin/backend/carpeta");
        // Its arguments: job, user, title, copies, options and, for a raw queue, the file.
        EscribirArchivo(backend, QString(R"sh(#!/bin/sh
[ $# -eq 0 ] && exit 0
llegados="%1/$PRINTER"
mkdir -p "$llegados"
for fallo in "$llegados".fallo-*; do
    if [ -f "$fallo" ] && [ "$3" = "$(cat "$fallo")" ]; then
        echo "ERROR: Paper jam" >&2
        exit "${fallo##*-}"
    fi
done
while [ -f "$llegados.lento" ] && [ "$3" = "$(cat "$llegados.lento")" ]; do
    sleep 0.1
done
cat "${6:--}" > "$llegados/$1-$3.pdf"
if [ -f "$llegados.cambio" ]; then
    /usr/sbin/lpadmin -h %2 -d "$(cat "$llegados.cambio")" && rm "$llegados.cambio"
fi
if [ -f "$llegados.borrar" ]; then
    rm "$llegados.borrar" && /usr/sbin/lpadmin -h %2 -x "$PRINTER"
fi
)sh")
                                     .arg(carpeta_.filePath("llegados"), direccion_)
                                     .toUtf8());
        QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QString direccion_ = QString("%1:%2").arg(DireccionActiva).arg(NumeroPuerto());
};

} // namespace ostrane
