/*
 * Works out the voltage drop of the individual derivation line and carries its cable between the
 * header and the texts of its boxes. CableInicial or CableGuardado fills the boxes, and
 * GuardarCable writes them back together with the resulting drop. OfrecerDiferenciales enables the
 * hub's buttons according to the count in the header.
 */
#include "installation/Derivacion.h"

#include "model/Calculos.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

constexpr const char* Millares = ".000";

// Blank text, or text that already ends in the suffix, comes back unchanged, so storing "500.000"
// again does not lengthen it.
QString EnOhmios(const QString& kiloohmios) {
    return EnBlanco(kiloohmios) || kiloohmios.endsWith(Millares) ? kiloohmios : kiloohmios + Millares;
}

} // namespace

double CaidaDerivacion(const DatosCabecera& cabecera, const QString& tipoCable, int longitud) {
    const QString& designacion = cabecera.SeccionDerivacionIndividual;
    // The designation begins with its number of conductors. digitValue gives -1 for a character
    // that is not a digit, which the range check below rejects just as it does the 0 of an empty
    // text.
    const int conductores = designacion.isEmpty() ? 0 : designacion[0].digitValue();
    double seccion = 0;
    if (conductores < 2 || conductores > 4 || !Intentar([&] { seccion = ObtenerSeccion(designacion); }))
        return 0;
    const Alimentacion alimentacion = AlimentacionDeDerivacion(SuministroDe(cabecera), conductores);
    return CalculoCaidaParcial(cabecera.PotenciaMaxima, longitud, seccion, alimentacion.Tension,
                               ConductividadDe(TipoSinNota(tipoCable)), alimentacion.Trifasica);
}

TextosCable CableInicial(const DatosCabecera& cabecera) {
    return {.TensionNominal = "1000", .Aislamiento = "500", .Longitud = TextoNumero(cabecera.LongitudIga)};
}

TextosCable CableGuardado(const DatosCabecera& cabecera) {
    return {.Tipo = cabecera.TipoCableIga,
            .TensionNominal = cabecera.TensionNominalIga,
            .Aislamiento = QString(cabecera.AislamientoIga).remove(Millares),
            .Longitud = TextoNumero(cabecera.LongitudIga),
            .Tubo = cabecera.TuboProtectorIga,
            .Encastado = cabecera.EncastadoIga,
            .SinEncastar = cabecera.SinEncastarIga,
            .Enterrado = cabecera.ConductoEnterradoIga};
}

void GuardarCable(const TextosCable& cable, DatosCabecera& cabecera) {
    // Must stay first: a length that cannot be converted throws here, while the header is still
    // untouched.
    cabecera.LongitudIga = EnBlanco(cable.Longitud) ? 0 : AEntero16(cable.Longitud);
    cabecera.TipoCableIga = TipoSinNota(cable.Tipo);
    cabecera.TensionNominalIga = cable.TensionNominal;
    cabecera.AislamientoIga = EnOhmios(cable.Aislamiento);
    cabecera.TuboProtectorIga = cable.Tubo;
    cabecera.EncastadoIga = cable.Encastado;
    cabecera.SinEncastarIga = cable.SinEncastar;
    cabecera.ConductoEnterradoIga = cable.Enterrado.isEmpty() ? "0" : cable.Enterrado;
    cabecera.CaidaParcialIga = CaidaDerivacion(cabecera, cable.Tipo, cabecera.LongitudIga);
}

void OfrecerDiferenciales(Edicion& edicion) {
    MostrarInterruptores(edicion);
    const int contados = ContarDiferenciales(edicion.Modelo.Cabecera);
    for (int d = 0; d < MaxDiferenciales; ++d) {
        edicion.Hub.cmdDif[d].Habilitado = d < contados;
        // In a stored project the counted differentials after the first can also be deleted: with
        // 3 counted, those at d = 1 and 2.
        if (!edicion.Estado.ProyectoNuevo && d > 0 && d < contados)
            edicion.Hub.cmdEliminarDif[d] = true;
    }
}

} // namespace ostrane
