#pragma once

#include "support/Prueba.h"
#include "support/Servidores.h"

namespace ostrane {

/// A real print server, which the program is pointed at. It has no printer until one is added.
class ServidorCups : public Servidor {
public:
    ServidorCups() {
        QString archivos = "FileDevice Yes\n";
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
                            "<Policy default>\nJobPrivateValues none\n<Limit All>\nOrder "
                            "deny,allow\n</Limit>\n</Policy>\n");
        Iniciar("/usr/sbin/cupsd",
                {"-f", "-c", carpeta_.filePath("cupsd.conf"), "-s", carpeta_.filePath("files.conf")});
        qputenv("CUPS_SERVER", direccion_.toUtf8());
    }

    /// The default printer. It takes jobs and, being stopped, keeps them.
    void AnadirImpresora() const {
        Ejecutar("/usr/sbin/lpadmin", {"-p", "taller", "-v", "file:///dev/null"});
        Ejecutar("/usr/sbin/lpadmin", {"-d", "taller"});
        Ejecutar("/usr/sbin/cupsaccept", {"taller"});
    }

    /// The default printer turns every job away, as `cupsreject` makes it.
    void Rechazar() const { Ejecutar("/usr/sbin/cupsreject", {"taller"}); }

    /// "name,copies" of each job, in order. A job of one copy names none.
    QStringList Trabajos() const {
        EscribirArchivo(carpeta_.filePath("trabajos.test"), R"({
            OPERATION Get-Jobs
            GROUP operation-attributes-tag
            ATTR charset attributes-charset utf-8
            ATTR language attributes-natural-language es
            ATTR uri printer-uri $uri
            ATTR keyword requested-attributes job-name,copies
            DISPLAY job-name
            DISPLAY copies
        })");
        return Ejecutar("ipptool", {"-c", "ipp://" + direccion_ + "/printers/taller",
                                    carpeta_.filePath("trabajos.test")})
            .split('\n', Qt::SkipEmptyParts)
            .mid(1);
    }

private:
    const QString direccion_ = QString("%1:%2").arg(DireccionActiva).arg(NumeroPuerto());
};

} // namespace ostrane
