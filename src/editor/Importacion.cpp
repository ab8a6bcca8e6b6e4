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

/// The consumer whose installation the project is: that of the first meter for a simple certificate, the
/// first of the common services for a reform.
std::optional<Consumidor> ConsumidorDelProyecto(std::vector<Consumidor> consumidores, const Filas& contadores,
                                                bool interior) {
    std::erase_if(consumidores, [&](const Consumidor& consumidor) {
        if (!interior)
            return &consumidor.Tabla() != &ServiciosComunes;
        return contadores.empty() ||
               consumidor.Tabla().TipoContador != contadores[0].Entero("TipoContador") ||
               Cifra(consumidor.SubTipoContador()) != contadores[0].Numero("SubTipoContador");
    });
    if (consumidores.empty())
        return std::nullopt;
    return std::ranges::min(consumidores, {}, [](const Consumidor& c) { return Cifra(c.SubTipoContador()); });
}

void CopiarConsumidor(const Consumidor& consumidor, DatosCabecera& cabecera) {
    cabecera.UsoDestino = Usos[consumidor.Tabla().TipoContador - 1];
    if (const double tension = Cifra(consumidor["tensiolinia"]); tension != 0) {
        cabecera.TensionPrincipal = tension == 400 ? "400/230" : "230";
        cabecera.TensionSuministro = ClasificarTension(cabecera.TensionPrincipal);
    }
    cabecera.InterruptorGeneralAutomatico = Cifra(consumidor["iga"]);
    cabecera.SeccionDerivacionIndividual = Recortado(consumidor["seccio"]);
    cabecera.LongitudIga = AEntero16(Cifra(consumidor["longitud"]));
}

double CaidaAdmisible(int contadores, const QString& situacion) {
    if (contadores == 1)
        return 1.5;
    const QStringList enVariasPlantas = {"Cada 6 Plantas", "En cada Planta"};
    return enVariasPlantas.contains(situacion, Qt::CaseInsensitive) ? 0.5 : 1;
}

} // namespace

void CargarDatosDAZ(BaseDatos& base, BaseDatos& daz, DatosCabecera& cabecera) {
    CopiarEmpresa(LeerEmpresa(base).value_or(Empresa()), cabecera);
    if (const Tecnicos tecnicos = LeerTecnicos(base); !tecnicos.empty())
        CopiarTecnico(tecnicos.begin()->first, tecnicos.begin()->second, cabecera);

    const int idDaz = AEntero16(cabecera.ProyectoDaz);
    const Filas contadores =
        daz.Consultar("SELECT * FROM Contador WHERE IdDaz = ? ORDER BY IdContador", {idDaz});
    if (const auto linea = LeerLinea(daz, idDaz)) {
        cabecera.CaidaMaximaDI = CaidaAdmisible(contadores.size(), Recortado((*linea)["SituaContadors"]));
        if (linea->Tiene("ResistenciaTerra"))
            cabecera.ResistenciaTierra = Recortado((*linea)["ResistenciaTerra"]);
    }
    if (const auto consumidor =
            ConsumidorDelProyecto(LeerConsumidores(daz, idDaz), contadores, cabecera.ProyectoInterior))
        CopiarConsumidor(*consumidor, cabecera);
}

} // namespace ostrane
