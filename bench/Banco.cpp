/*
 * Prepares a program folder with open databases for a measurement, and turns what it measures into
 * a printed line with a verdict. Measurements enter the map of Mediciones during static
 * initialisation; main picks one by name, builds a Banco and passes it in. Comparar, Memoria and
 * Tamano each work out a figure and hand it to Anotar, which prints it and keeps in cumplido_
 * whether a target has been missed. Cumplido then decides the exit code.
 */
#include "Banco.h"

#include "services/ActualizacionBD.h"
#include "services/Configuracion.h"
#include "support/Carpetas.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace ostrane {
namespace {

// Elapsed time, not processor time, so waiting for the disk counts.
double Cronometrar(const std::function<void()>& trabajo) {
    QElapsedTimer reloj;
    reloj.start();
    trabajo();
    return static_cast<double>(reloj.nsecsElapsed()) / 1e6;
}

// Takes a copy because it sorts. Of 15 times it gives the one at index 7; of 30, index 15, the
// upper of the middle two. An empty list makes at() throw, so Comparar needs at least one turn.
double Mediana(std::vector<double> tiempos) {
    std::ranges::sort(tiempos);
    return tiempos.at(tiempos.size() / 2);
}

} // namespace

// A local static exists from the first call, so registrations in other files can run in any order.
std::map<QString, void (*)(Banco&)>& Mediciones() {
    static std::map<QString, void (*)(Banco&)> mediciones;
    return mediciones;
}

// Inside the build folder: a temporary one may be in memory, where writing costs nothing.
Banco::Banco()
    : temporal_(EnCompilado("banco-XXXXXX")), entorno{mensajes_, {.CarpetaPrograma = temporal_.path()}} {
    if (QProcess::execute(EnFuentes("scripts/lay-out"),
                          {EnCompilado(""), temporal_.path(), "--link", "--demo"}))
        throw Error(Error::ArchivoInaccesible, "The program folder could not be laid out");
    EstadoAplicacion& aplicacion = entorno.Aplicacion;
    ConexionesDatos& conexiones = entorno.Conexiones;
    conexiones.RutaIni = aplicacion.Ruta("quelix.ini");
    conexiones.RutaBD = aplicacion.Ruta("quelix.mdb");
    LeerRutasDaz(conexiones);
    Llegir_Configuracio_Logos(aplicacion);
    base.Abrir(conexiones.RutaBD);
    daz.Abrir(aplicacion.Ruta(conexiones.RutaBDDaz));
    ActualizarBaseDatos(base, aplicacion.Ruta("TipoVia.txt"));
}

void Banco::Comparar(const QString& nombre, const std::function<void()>& trabajo,
                     const std::function<void()>& suelo, Objetivo objetivo, int vueltas) {
    trabajo();
    suelo();
    std::vector<double> tiempos, suelos;
    for (int i = 0; i < vueltas; ++i) {
        tiempos.push_back(Cronometrar(trabajo));
        suelos.push_back(Cronometrar(suelo));
    }
    const double ms = Mediana(tiempos);
    // A ratio of medians, not a median of ratios: 12 ms over a floor of 5 ms gives 2.40 x.
    const double veces = ms / Mediana(suelos);

    QStringList limites;
    if (objetivo.Ms > 0)
        limites << QString("%1 ms").arg(objetivo.Ms);
    if (objetivo.Veces > 0)
        limites << QString("%1 x").arg(objetivo.Veces);
    Anotar(nombre, QString::asprintf("%8.1f ms   floor %8.1f ms  %5.2f x", ms, Mediana(suelos), veces),
           limites.join(" and "),
           (objetivo.Ms == 0 || ms <= objetivo.Ms) && (objetivo.Veces == 0 || veces <= objetivo.Veces));
}

void Banco::Memoria(const QString& nombre, double objetivoMiB, qint64 proceso) {
    const QString estado = LeerArchivo("/proc/" + (proceso ? QString::number(proceso) : "self") + "/status");
    // VmHWM is the peak resident size in units of 1024 bytes: 81920 gives 80.0 MiB. A process that
    // has exited but not been reaped still has a status file, without this line.
    const auto pico = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(estado);
    if (!pico.hasMatch())
        throw Error(Error::DatoNoValido, "The process has ended");
    const double mib = pico.captured(1).toDouble() / 1024;
    Anotar(nombre, QString::asprintf("%8.1f MiB", mib), QString("%1 MiB").arg(objetivoMiB),
           mib <= objetivoMiB);
}

void Banco::Tamano(const QString& nombre, double bytes, double objetivoKB) {
    Anotar(nombre, QString::asprintf("%8.1f KB", bytes / 1000), QString("%1 KB").arg(objetivoKB),
           bytes / 1000 <= objetivoKB);
}

void Banco::Anotar(const QString& nombre, const QString& cifras, const QString& objetivo, bool cumple) {
    cumplido_ &= cumple;
    const QString veredicto =
        objetivo.isEmpty() ? "" : "target " + objetivo + (cumple ? ": met" : ": MISSED");
    std::printf("%-50s %-42s %s\n", qUtf8Printable(nombre), qUtf8Printable(cifras),
                qUtf8Printable(veredicto));
    std::fflush(stdout);
}

} // namespace ostrane
