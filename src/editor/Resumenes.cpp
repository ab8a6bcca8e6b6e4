/*
 * Turns the project's data into the short texts of the hub and finds the next step to suggest. The
 * summaries read the model and change nothing: Medida blanks a figure that has no value, Juntar
 * drops blank parts and EnDosLineas drops a blank line, so missing data leaves no stray units or
 * separators. SiguientePaso looks at the state of the buttons instead.
 */
#include "editor/Resumenes.h"

#include "platform/os/Regional.h"

#include <QStringList>

namespace ostrane {
namespace {

// {"40 A", "", "16 m"} gives "40 A · 16 m". The final simplification also closes gaps inside a
// part, such as those of an address without a street type or number.
QString Juntar(QStringList partes) {
    partes.removeIf(EnBlanco);
    return partes.join(" · ").simplified();
}

// Each half is simplified by itself, as doing it to the whole would turn the line break into a
// space. The outer trim removes the break when one half is blank, so a lone second text moves up
// to the first line.
QString EnDosLineas(const QString& primera, const QString& segunda) {
    return (primera.simplified() + '\n' + segunda.simplified()).trimmed();
}

/// "40 A"; blank for no value.
QString Medida(const QString& valor, const QString& unidad) {
    // Only the exact text "0" counts as zero; "0,00" would be shown with its unit.
    return EnBlanco(valor) || valor == "0" ? QString() : valor + ' ' + unidad;
}

QString Medida(double valor, const QString& unidad) {
    return Medida(TextoNumero(valor), unidad);
}

} // namespace

QString ResumenGeneral(const ModeloProyecto& modelo) {
    const DatosCabecera& c = modelo.Cabecera;
    return EnDosLineas(c.NombreEmpresa, c.NombreTecnico + ' ' + c.ApellidosTecnico);
}

QString ResumenTitular(const ModeloProyecto& modelo) {
    const DatosCabecera& c = modelo.Cabecera;
    const QString calle = c.ViaEmplazamiento + ' ' + c.DireccionEmplazamiento + ' ' + c.NumeroEmplazamiento;
    return EnDosLineas(c.NombreCliente, Juntar({calle, c.PoblacionEmplazamiento}));
}

QString ResumenInstalacion(const ModeloProyecto& modelo) {
    const DatosCabecera& c = modelo.Cabecera;
    return EnDosLineas(c.UsoDestino, Juntar({Medida(c.TensionPrincipal, "V"), Medida(c.PotenciaMaxima, "kW"),
                                             Medida(c.Superficie, "m²")}));
}

QString ResumenMantenimiento(const ModeloProyecto& modelo) {
    return EnDosLineas(modelo.Cabecera.EmpresaMantenimiento, modelo.Cabecera.ReicMantenimiento);
}

QString ResumenIcpm(const ModeloProyecto& modelo) {
    return Medida(modelo.Cabecera.Icpm, "A");
}

QString ResumenIga(const ModeloProyecto& modelo) {
    const DatosCabecera& c = modelo.Cabecera;
    // The section goes in as it is stored, without a unit. The voltage drop is rounded before it
    // becomes text, so 1.234 shows as 1.23.
    return Juntar({Medida(c.InterruptorGeneralAutomatico, "A"), c.SeccionDerivacionIndividual,
                   Medida(c.LongitudIga, "m"), Medida(Redondear(c.CaidaParcialIga, 2), "%")});
}

QString ResumenDiferencialCabecera(const ModeloProyecto& modelo) {
    const DatosCabecera& c = modelo.Cabecera;
    return Juntar({Medida(c.IntensidadDifOpcional, "A"), Medida(c.SensibilidadDifOpcional, "mA"),
                   c.PrevioSubDifOpcional ? "antes de los subcuadros" : ""});
}

QString ResumenSpd(const ModeloProyecto& modelo) {
    // Type 2 is the only one that is named; with another, the description stands alone.
    return Juntar({modelo.Cabecera.TipoSPD == 2 ? "Permanente" : "", modelo.Cabecera.DescripcionSpd});
}

QString ResumenSubcuadros(const ModeloProyecto& modelo) {
    QStringList disyuntores;
    for (const DatosSubcuadro& subcuadro : modelo.SubcuadrosIga)
        disyuntores << Medida(subcuadro.Disjuntor, "A");
    return Juntar(disyuntores);
}

QString ResumenDiferencial(const DiferencialCuadro& diferencial, int numero) {
    // The flag wins over the figures: a rating or sensitivity still stored is not shown while it
    // is set.
    const QString aparato =
        diferencial.DifSinDiferencial
            ? "Sin Diferencial"
            : Juntar({Medida(diferencial.Intensidad, "A"), Medida(diferencial.Sensibilidad, "mA")});
    const QString interruptor = Medida(diferencial.InterruptorDif, "A");
    return Juntar(
        {QString("Nº %1").arg(numero), aparato, interruptor.isEmpty() ? "" : "interruptor " + interruptor});
}

QString ResumenCircuitos(const DiferencialCuadro& diferencial) {
    QStringList lineas;
    for (const CircuitoPia& circuito : diferencial.Circuitos)
        if (circuito.Presente())
            lineas << circuito.ReceptorPia.toLower() + ' ' + Medida(circuito.ValorPia, "A");
    if (lineas.isEmpty())
        return "Sin líneas";
    // The number comes from the same list that is printed, so circuits not in use are not counted:
    // two in use might give "2 líneas: alumbrado 10 A · horno 25 A".
    return QString::number(lineas.size()) + (lineas.size() == 1 ? " línea: " : " líneas: ") + Juntar(lineas);
}

PasoPendiente SiguientePaso(const EstadoHub& hub) {
    // The order of this list is the order of the advice. The entries point into `hub`, so the step
    // returned must not outlive it.
    std::vector<PasoPendiente> pasos = {
        {&hub.cmdDadesGenerals, "pulse «Datos Generales» y elija el técnico que firma."},
        {&hub.cmdDadesTitular,
         "pulse «Datos del Titular» e indique de quién es la instalación y dónde está."},
        {&hub.cmdInstalacion,
         "pulse «Datos de la Instalación» e indique su tensión, su IGA y sus diferenciales."},
        {&hub.cmdEmpresaMantenimiento, "pulse «Empresa Mantenimiento». Puede aceptarla en blanco."}};
    // A stored project may do without an ICPM.
    if (!hub.cmdIgaInstalacion.Habilitado)
        pasos.push_back({&hub.cmdIcpm, "pulse «ICPM» en el cuadro y elija su calibre."});
    // The ICPM stands ahead of this one only while the IGA is disabled.
    pasos.push_back({&hub.cmdIgaInstalacion, "pulse «IGA» y describa el cable de la derivación individual."});
    for (int d = 0; d < MaxDiferenciales; ++d)
        pasos.push_back({&hub.cmdDif[d], QString("pulse el «DIF» nº %1 y describa sus líneas.").arg(d + 1)});

    // Disabled buttons are passed over, so a differential that is not enabled holds nobody up.
    for (const PasoPendiente& paso : pasos)
        if (paso.Boton->Habilitado && paso.Boton->Estado != EstadoSeccion::Correcto)
            return paso;
    // Reached when the enabled buttons of the list are all Correcto. Optional sections are not in
    // it, so they do not delay this.
    return {&hub.cmdFinalizarProyecto, "revise lo que desee y pulse «Finalizar» para guardar el proyecto."};
}

} // namespace ostrane
