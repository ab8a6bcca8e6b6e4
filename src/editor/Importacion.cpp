/*
 * Fills a new header from two databases: the company and a technician come from `base`, the supply
 * line, its meters and its consumers from `daz`. ProyectoDaz and ProyectoInterior must be set
 * beforehand, as they choose the line and the consumer.
 */
#include "editor/Importacion.h"

#include "design_report/LineaEnlace.h"
#include "editor/Fichas.h"
#include "model/Calculos.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

/// The use that each of TablasConsumidores stands for.
constexpr std::array<const char*, TablasConsumidores.size()> Usos = {
    "SERVICIOS COMUNES", "GARAJE", "LOCAL COMERCIAL", "INSTALACIONES INDUSTRIALES", "VIVIENDAS"};

/// The sibling program may hold a number as a text, which may be blank.
double Cifra(const Valor& valor) {
    return Recortado(valor).isEmpty() ? 0 : ComoNumero(valor);
}

/// A simple certificate is about the consumer of the first meter, a reform about the common services.
bool EsDelProyecto(const Consumidor& consumidor, const Filas& contadores, bool interior) {
    const int tipo = consumidor.Tabla().TipoContador;
    if (!interior)
        return tipo == ServiciosComunes.TipoContador;
    // The emptiness test must come first, as the first meter is read right after it. Type and
    // subtype must both match.
    return !contadores.empty() && tipo == contadores[0].Entero("TipoContador") &&
           Cifra(consumidor.SubTipoContador()) == contadores[0].Numero("SubTipoContador");
}

void CopiarConsumidor(const Consumidor& consumidor, DatosCabecera& cabecera) {
    // Types count from 1 and the array from 0: type 2 gives "GARAJE".
    cabecera.UsoDestino = Usos[consumidor.Tabla().TipoContador - 1];
    // A blank or zero voltage leaves both fields alone. 400 gives "400/230", any other figure
    // "230".
    if (const double tension = Cifra(consumidor["tensiolinia"]); tension != 0) {
        cabecera.TensionPrincipal = tension == 400 ? "400/230" : "230";
        cabecera.TensionSuministro = ClasificarTension(cabecera.TensionPrincipal);
    }
    cabecera.InterruptorGeneralAutomatico = Cifra(consumidor["iga"]);
    cabecera.SeccionDerivacionIndividual = Recortado(consumidor["seccio"]);
    cabecera.LongitudIga = AEntero16(Cifra(consumidor["longitud"]));
}

// A single meter gives 1.5 wherever it is. Otherwise the two listed situations give 0.5 and the
// rest, a blank one included, 1.
double CaidaAdmisible(int contadores, const QString& situacion) {
    if (contadores == 1)
        return 1.5;
    const QStringList enVariasPlantas = {"Cada 6 Plantas", "En cada Planta"};
    return enVariasPlantas.contains(situacion, Qt::CaseInsensitive) ? 0.5 : 1;
}

} // namespace

void CargarDatosDAZ(BaseDatos& base, BaseDatos& daz, DatosCabecera& cabecera) {
    CopiarEmpresa(LeerEmpresa(base).value_or(Empresa()), cabecera);
    // Takes the first technician of the register; with none, those fields stay as they were.
    if (const Tecnicos tecnicos = LeerTecnicos(base); !tecnicos.empty())
        CopiarTecnico(tecnicos.begin()->first, tecnicos.begin()->second, cabecera);

    const int idDaz = AEntero16(cabecera.ProyectoDaz);
    // The order matters: EsDelProyecto takes element 0 as the first meter.
    const Filas contadores =
        daz.Consultar("SELECT * FROM Contador WHERE IdDaz = ? ORDER BY IdContador", {idDaz});
    if (const auto linea = LeerLinea(daz, idDaz)) {
        cabecera.CaidaMaximaDI = CaidaAdmisible(contadores.size(), Recortado((*linea)["SituaContadors"]));
        if (linea->Tiene("ResistenciaTerra"))
            cabecera.ResistenciaTierra = Recortado((*linea)["ResistenciaTerra"]);
    }
    // The first consumer that matches ends the search.
    for (const Consumidor& consumidor : LeerConsumidores(daz, idDaz))
        if (EsDelProyecto(consumidor, contadores, cabecera.ProyectoInterior))
            return CopiarConsumidor(consumidor, cabecera);
}

} // namespace ostrane
