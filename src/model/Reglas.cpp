/*
 * Counts differentials, sets up the hub's switch buttons and finds what keeps a project from being
 * saved or printed. The finders read the model and return the user's text or nothing, and
 * FaltasDelProyecto gathers their answers with that of the count check. MostrarInterruptores and
 * SumarPotenciaPias are the ones that write, into what the caller passes. In the counts and the
 * voltage check, EnUsoImpreso reduces a direct sub-panel to its receiver's line. Indices run from
 * 0 in the code and from 1 in the texts.
 */
#include "model/Reglas.h"

#include "model/ReceptorDirecto.h"
#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <span>

namespace ostrane {
namespace {

// A blank field adds nothing to a sum, while other text that is not a number makes AEntero16
// throw.
int EnteroOCero(const QString& texto) {
    return EnBlanco(texto) ? 0 : AEntero16(texto);
}

bool PideInterruptor(const DiferencialCuadro& diferencial) {
    int suma = 0;
    for (const CircuitoPia& circuito : diferencial.Circuitos)
        suma += EnteroOCero(circuito.ValorPia);
    // The ratings count together, so breakers of 25 A and 16 A ask for a switch (41), and two of
    // 16 A do not (32).
    return suma >= AmperiosConInterruptor;
}

/// Whether the differential is in use as the sub-panel is printed: of one that feeds a receiver directly,
/// only the receiver's line counts, whatever an earlier version left beside it.
bool EnUsoImpreso(const DatosSubcuadro& subcuadro, int diferencial) {
    const DiferencialSub& dif = subcuadro.DiferencialesSub[diferencial];
    if (!subcuadro.DirectoReceptor)
        return dif.EnUso();
    for (int linea = 0; linea < MaxCircuitos; ++linea)
        if (LineaDelReceptor(diferencial, linea) && dif.CircuitosSub[linea].Presente())
            return true;
    return false;
}

// Adds up differentials, not sub-panels: one with lines in differentials 0 and 2 adds 2, or 1 if
// it is direct and its receiver's line is present.
int ContarEnUso(std::span<const DatosSubcuadro> subcuadros) {
    int enUso = 0;
    for (const DatosSubcuadro& subcuadro : subcuadros)
        for (int dd = 0; dd < MaxDiferencialesSub; ++dd)
            enUso += EnUsoImpreso(subcuadro, dd) ? 1 : 0;
    return enUso;
}

/// The number of conductors with which a cable designation begins, if it begins with one.
std::optional<int> Conductores(const QString& designacion) {
    // Reads the first character only, so "2x10+10TT" gives 2. A blank designation, or one that
    // begins with a letter, gives nothing and is then not checked.
    const QString texto = designacion.trimmed();
    if (texto.isEmpty() || !texto[0].isDigit())
        return std::nullopt;
    return texto[0].digitValue();
}

} // namespace

int ContarDiferenciales(const DatosCabecera& cabecera) {
    return EnteroOCero(cabecera.Numero1) + EnteroOCero(cabecera.Numero2) + EnteroOCero(cabecera.Numero3);
}

void MostrarInterruptores(Edicion& edicion) {
    ModeloProyecto& modelo = edicion.Modelo;
    // The sum may pass the array, as 10 + 4 does, and `first` below needs a length from 0 to 12.
    // Text that is no number throws here or in PideInterruptor, before any button or switch has
    // been changed.
    const int contados = std::clamp(ContarDiferenciales(modelo.Cabecera), 0, MaxDiferenciales);
    edicion.Estado.PiasSuperan40 =
        std::ranges::any_of(std::span(modelo.Diferenciales).first(contados), PideInterruptor);
    const bool ofrecidos = modelo.Cabecera.InterruptorGeneralAutomatico >= AmperiosConInterruptor ||
                           edicion.Estado.PiasSuperan40;

    for (int d = 0; d < MaxDiferenciales; ++d) {
        BotonSeccion& boton = edicion.Hub.cmdInterruptor[d];
        qint16& interruptor = modelo.Diferenciales[d].InterruptorDif;
        boton.Visible = ofrecidos;
        // With 3 counted, buttons 0 to 2 can be pressed and the others show disabled, their
        // switches kept. When none is offered, the switches of all twelve are dropped, counted or
        // not.
        boton.Habilitado = ofrecidos && d < contados;
        if (!ofrecidos)
            interruptor = 0;
        else if (d < contados)
            boton.Estado = CorrectoSi(interruptor != 0);
    }
}

qint16 DiferencialesEnUso(const ModeloProyecto& modelo) {
    return static_cast<qint16>(std::ranges::count_if(modelo.Diferenciales, &DiferencialCuadro::EnUso));
}

qint16 DiferencialesSubEnUso(const ModeloProyecto& modelo) {
    // At most 8 × 4 + 12 × 4 = 80, which fits the narrow type.
    return static_cast<qint16>(ContarEnUso(modelo.SubcuadrosIga) + ContarEnUso(modelo.SubcuadrosPia));
}

bool TieneDatos(const DatosSubcuadro& subcuadro) {
    // Lines count even without a feeder, so FaltaEnSubcuadros also asks for a line that feeds
    // them.
    return subcuadro.Existe() || std::ranges::any_of(subcuadro.DiferencialesSub, &DiferencialSub::EnUso);
}

std::optional<QString> DiferencialSinUso(const DatosCabecera& cabecera, int diferencial) {
    int contados = MaxDiferenciales;
    // A count that is no number is reported where it is typed; until then every differential counts.
    Intentar([&] { contados = ContarDiferenciales(cabecera); });
    if (diferencial < contados)
        return std::nullopt;
    return QString("el diferencial %1 no está en uso: en Datos de la Instalación %2 %3 %4")
        .arg(diferencial + 1)
        .arg(contados == 1 ? "consta" : "constan")
        .arg(contados)
        .arg(contados == 1 ? "diferencial" : "diferenciales");
}

std::optional<QString> FaltaEnSubcuadros(const ModeloProyecto& modelo) {
    for (int d = 0; d < MaxDiferenciales; ++d) {
        // The receiver's text decides, not TieneSubcuadro; spaces around it and lower case make no
        // difference.
        const bool conLinea =
            std::ranges::any_of(modelo.Diferenciales[d].Circuitos, [](const CircuitoPia& c) {
                return c.ReceptorPia.trimmed().toUpper() == ReceptorSubcuadro;
            });
        const bool conDatos = TieneDatos(modelo.SubcuadrosPia[d]);
        if (conLinea && !conDatos)
            return QString("Una línea del diferencial %1 lleva al receptor «%2», pero no hay datos de ese "
                           "subcuadro")
                .arg(d + 1)
                .arg(ReceptorSubcuadro);
        if (conDatos && !conLinea) {
            const QString falta =
                QString("El subcuadro del diferencial %1 no tiene ninguna línea «%2» que lo "
                        "alimente")
                    .arg(d + 1)
                    .arg(ReceptorSubcuadro);
            // A differential beyond the count cannot be opened to add the line, so the message
            // also tells the user that the count is what stops them.
            const auto sinUso = DiferencialSinUso(modelo.Cabecera, d);
            return sinUso ? falta + ", y " + *sinUso : falta;
        }
    }
    return std::nullopt;
}

QString NombreDeSubcuadroIga(int subcuadro) {
    return QString("Subcuadro %1").arg(subcuadro + 1);
}

QString NombreDeSubcuadroPia(int diferencial) {
    return QString("Subcuadro del diferencial %1").arg(diferencial + 1);
}

// `cuadro` is a name already made, "Cuadro general" or that of a sub-panel: "Subcuadro 1" with
// index 1 gives "Subcuadro 1 · Diferencial 2".
QString NombreDeDiferencial(const QString& cuadro, int diferencial) {
    return QString("%1 · Diferencial %2").arg(cuadro).arg(diferencial + 1);
}

ClaseSuministro SuministroDe(const DatosCabecera& cabecera) {
    ClaseSuministro suministro = ClasificarSuministro(cabecera.TensionPrincipal);
    // Conocido stays false after this, so FaltaEnTensiones can still tell a supply known by its
    // voltage alone from one of the list.
    if (!suministro.Conocido && cabecera.TensionSuministro == 400)
        suministro.Tension = 400;
    return suministro;
}

bool TensionAjena(int tension, const DatosCabecera& cabecera) {
    return !SuministroDe(cabecera).Da(tension);
}

QString NombreDeSistema(int tension) {
    switch (tension) {
    case Tension230III:
        return "230 III";
    case Tension230IV:
        return "230 IV";
    default:
        return QString("%1 V").arg(tension);
    }
}

std::optional<QString> FaltaEnTensiones(const ModeloProyecto& modelo, const QString& cierre) {
    const DatosCabecera& cabecera = modelo.Cabecera;
    // A supply not chosen yet passes the test below and is checked by what SuministroDe makes of
    // it.
    const ClaseSuministro suministro = SuministroDe(cabecera);
    // What it gives is not known, and so nor what it cannot give.
    if (suministro.Elegido && !suministro.Conocido)
        return QString(
                   "La tensión de suministro «%1» no es ninguna de las que ofrece Datos de la Instalación, y "
                   "no se sabe qué sistemas da.\n\nElija allí la que corresponda%2")
            .arg(cabecera.TensionPrincipal.trimmed(), cierre);
    QStringList ajenos;
    // What a line carries is told by its system, where it has one, and by its cable's conductors.
    const auto revisar = [&](const QString& nombre, std::optional<int> tension, const QString& designacion) {
        // Each part gives one entry at most, with its faults joined. A feeder at 400 V with cable
        // "4x10", where the supply gives neither, reads "400 V; 4x10, de 4 conductores".
        QStringList faltas;
        if (tension && !suministro.Da(*tension))
            faltas << NombreDeSistema(*tension);
        if (const auto conductores = Conductores(designacion);
            conductores && !suministro.DaConductores(*conductores))
            faltas << QString("%1, de %2 conductores").arg(designacion.trimmed()).arg(*conductores);
        if (!faltas.isEmpty())
            ajenos << QString("- %1: %2").arg(nombre, faltas.join("; "));
    };
    const auto linea = [](const QString& diferencial, int fila) {
        return QString("%1 · Línea %2").arg(diferencial).arg(fila + 1);
    };
    revisar("Derivación individual", std::nullopt, cabecera.SeccionDerivacionIndividual);
    // Those that the user never opened are saved and printed all the same.
    for (int d = 0; d < MaxDiferenciales; ++d) {
        const DiferencialCuadro& diferencial = modelo.Diferenciales[d];
        if (!diferencial.EnUso())
            continue;
        const QString nombre = NombreDeDiferencial("Cuadro general", d);
        // The system belongs to the differential and the cable to each line, so they are checked
        // apart: here with no designation, and below with no system.
        revisar(nombre, diferencial.TensionDif, {});
        for (int fila = 0; fila < MaxCircuitos; ++fila)
            if (diferencial.Circuitos[fila].Presente())
                revisar(linea(nombre, fila), std::nullopt, diferencial.Circuitos[fila].SeccionPia);
    }
    const auto revisarSubcuadro = [&](const DatosSubcuadro& subcuadro, const QString& nombre) {
        // The feeder and the lines are checked independently, so lines stored without a feeder are
        // still looked at.
        if (subcuadro.Existe())
            revisar("Alimentador del " + nombre, subcuadro.TensionSubcuadro, subcuadro.SeccionDisjuntor);
        for (int dd = 0; dd < MaxDiferencialesSub; ++dd) {
            if (!EnUsoImpreso(subcuadro, dd))
                continue;
            const DiferencialSub& diferencial = subcuadro.DiferencialesSub[dd];
            const QString nombreDif = NombreDeDiferencial(nombre, dd);
            revisar(nombreDif, diferencial.TensionDiferencialSub, {});
            // Differential 0 of a direct sub-panel may still hold lines in rows 1 to 6. They are
            // passed over, since the user would be told of lines that are not printed.
            for (int fila = 0; fila < MaxCircuitos; ++fila)
                if (diferencial.CircuitosSub[fila].Presente() &&
                    (!subcuadro.DirectoReceptor || LineaDelReceptor(dd, fila)))
                    revisar(linea(nombreDif, fila), std::nullopt, diferencial.CircuitosSub[fila].SeccionSub);
        }
    };
    for (int s = 0; s < MaxSubcuadrosIga; ++s)
        revisarSubcuadro(modelo.SubcuadrosIga[s], NombreDeSubcuadroIga(s));
    for (int d = 0; d < MaxDiferenciales; ++d)
        revisarSubcuadro(modelo.SubcuadrosPia[d], NombreDeSubcuadroPia(d));
    if (ajenos.isEmpty())
        return std::nullopt;
    // A box taller than the screen would hide its button.
    if (constexpr int Nombrados = 19; ajenos.size() > Nombrados + 1) {
        // Taken before the list is cut. With 21 entries, 19 stay and the last line says "… y 2
        // más"; 20 are shown whole, so that line never stands for a single entry.
        const auto mas = ajenos.size() - Nombrados;
        ajenos.resize(Nombrados);
        ajenos << QString("… y %1 más").arg(mas);
    }
    // One call of `arg` puts the three texts in at once, so a "%1" inside a designation typed by
    // the user is not taken for a place to fill.
    return QString("La tensión de estas partes no corresponde al suministro %1:\n%2\n\nElija en cada una "
                   "la que corresponda%3")
        .arg(suministro.Nombre(), ajenos.join('\n'), cierre);
}

bool ComprobarCompletado(const ModeloProyecto& modelo, const EstadoEdicion& estado) {
    // The two limits hold separately: room left on the main panel does not make up for one too
    // many in the sub-panels. Equal numbers pass.
    return DiferencialesEnUso(modelo) <= estado.DiferencialesPrevistos &&
           DiferencialesSubEnUso(modelo) <= estado.DiferencialesSubPrevistos;
}

QStringList FaltasDelProyecto(const ModeloProyecto& modelo, const EstadoEdicion& estado,
                              const QString& cierre) {
    QStringList faltas;
    // Each finder gives one text at most, so the list holds from none to three, and a fault in the
    // sub-panels does not hide one in the voltages.
    for (const auto& falta : {FaltaEnSubcuadros(modelo), FaltaEnTensiones(modelo, cierre)})
        if (falta)
            faltas << *falta;
    if (!ComprobarCompletado(modelo, estado))
        faltas << DiferencialesNoPrevistos;
    return faltas;
}

void SumarPotenciaPias(DatosCabecera& cabecera) {
    cabecera.PotenciaInstalar = cabecera.PotenciaMaxima;
}

double SumarPotenciasSubcuadro(const DatosSubcuadro& subcuadro) {
    double suma = 0;
    // A row never filled in holds 0 kW, so all 28 can be added without asking which are present.
    for (const DiferencialSub& diferencial : subcuadro.DiferencialesSub)
        for (const CircuitoSub& circuito : diferencial.CircuitosSub)
            suma += circuito.KwLineaSub;
    return suma;
}

} // namespace ostrane
