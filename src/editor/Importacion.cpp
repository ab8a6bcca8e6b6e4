#include "editor/Importacion.h"

#include "editor/Fichas.h"
#include "model/Calculos.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

struct ClaseConsumidor {
    const char* Tabla;
    const char* Sufijo;
    const char* Uso;
};

/// In the order of TipoContador, from 1.
constexpr ClaseConsumidor Clases[] = {
    {"ServeisComuns", "SC", "SERVICIOS COMUNES"},
    {"Parking", "P", "GARAJE"},
    {"LocalComercial", "LC", "LOCAL COMERCIAL"},
    {"LocalIndustrial", "LI", "INSTALACIONES INDUSTRIALES"},
    {"Vivenda", "V", "VIVIENDAS"},
};

/// The sibling program's columns may hold their numbers as text, blank included.
double Cifra(const Valor& valor) {
    return EnBlanco(ComoTexto(valor)) ? 0 : ComoNumero(valor);
}

void CopiarConsumidor(const ClaseConsumidor& clase, const std::optional<Fila>& consumidor, DatosCabecera& cabecera) {
    if (!consumidor)
        return;
    const auto dato = [&](const char* raiz) { return (*consumidor)[QString(raiz) + clase.Sufijo]; };
    cabecera.UsoDestino = clase.Uso;
    if (const double tension = Cifra(dato("tensiolinia")); tension != 0) {
        cabecera.TensionPrincipal = tension == 400 ? "400/230" : "230";
        cabecera.TensionSuministro = ClasificarTension(cabecera.TensionPrincipal);
    }
    cabecera.InterruptorGeneralAutomatico = Cifra(dato("iga"));
    cabecera.SeccionDerivacionIndividual = ComoTexto(dato("seccio")).trimmed();
    cabecera.LongitudIga = AEntero16(Cifra(dato("longitud")));
}

void CopiarServiciosComunes(BaseDatos& daz, DatosCabecera& cabecera) {
    CopiarConsumidor(Clases[0],
                     daz.Primera("SELECT * FROM ServeisComuns WHERE IdDaz = ? ORDER BY SubTipoContador",
                                 {cabecera.ProyectoDaz}),
                     cabecera);
}

void CopiarConsumidorDe(const Fila& contador, BaseDatos& daz, DatosCabecera& cabecera) {
    const int tipo = contador.Entero("TipoContador");
    if (tipo < 1 || tipo > std::ssize(Clases))
        return;
    const ClaseConsumidor& clase = Clases[tipo - 1];
    CopiarConsumidor(clase,
                     daz.Primera("SELECT * FROM " + Identificador(clase.Tabla) + " WHERE IdDaz = ? AND SubTipoContador = ?",
                                 {cabecera.ProyectoDaz, contador["SubTipoContador"]}),
                     cabecera);
}

double CaidaAdmisible(int contadores, const QString& situacion) {
    if (contadores == 1)
        return 1.5;
    const QStringList enVariasPlantas = {"Cada 6 Plantas", "En cada Planta"};
    return enVariasPlantas.contains(situacion.trimmed(), Qt::CaseInsensitive) ? 0.5 : 1;
}

} // namespace

void CargarDatosDAZ(BaseDatos& base, BaseDatos& daz, DatosCabecera& cabecera) {
    CopiarEmpresa(LeerEmpresa(base).value_or(Empresa()), cabecera);
    if (const Tecnicos tecnicos = LeerTecnicos(base); !tecnicos.empty())
        CopiarTecnico(tecnicos.begin()->first, tecnicos.begin()->second, cabecera);

    const Valores clave = {cabecera.ProyectoDaz};
    const Filas contadores = daz.Consultar("SELECT * FROM Contador WHERE IdDaz = ? ORDER BY IdContador", clave);
    if (const auto linea = daz.Primera("SELECT * FROM DadesDAZ LEFT JOIN DadesDAZ2 ON DadesDAZ.IdDaz = DadesDAZ2.IdDaz "
                                       "WHERE DadesDAZ.IdDaz = ?", clave)) {
        cabecera.CaidaMaximaDI = CaidaAdmisible(contadores.size(), linea->Texto("SituaContadors"));
        if (linea->Tiene("ResistenciaTerra"))
            cabecera.ResistenciaTierra = linea->Texto("ResistenciaTerra").trimmed();
    }

    if (!cabecera.ProyectoInterior)
        CopiarServiciosComunes(daz, cabecera);
    else if (!contadores.empty())
        CopiarConsumidorDe(contadores[0], daz, cabecera);
}

} // namespace ostrane
