#include "design_report/Hoja.h"

namespace ostrane {

int ContarHojas(BaseDatos& origen, const GruposDeHoja& grupos) {
    int hojas = 1;
    for (const GrupoDeHoja& grupo : grupos) {
        const int filas =
            origen.Escalar("SELECT COUNT(*) FROM (" + grupo.Sql + ")", grupo.Parametros).toInt();
        hojas = std::max(hojas, PaginasPara(filas, grupo.PorHoja));
    }
    return hojas;
}

void Hoja::Vaciar(int desde, int hasta, const QString& lista) {
    for (int campo = desde; campo <= hasta; ++campo)
        campos_[campo] = lista;
}

void Hoja::Poner(int campo, const Valores& posiciones) {
    QStringList textos;
    for (const Valor& valor : posiciones)
        textos << ComoTexto(valor).replace(';', ',');
    campos_[campo] = textos.join(';');
}

void Hoja::Repartir(BaseDatos& origen, const GruposDeHoja& grupos) {
    if (numero_ < 1)
        return;
    for (const GrupoDeHoja& grupo : grupos) {
        const int anteriores = grupo.PorHoja * (numero_ - 1);
        const Filas filas = origen.Consultar(grupo.Sql + " LIMIT ? OFFSET ?",
                                             grupo.Parametros + Valores{grupo.PorHoja, anteriores});
        for (int i = 0; i < filas.size(); ++i)
            Poner(grupo.PrimerCampo + i, grupo.Posiciones(filas[i], anteriores + i + 1));
    }
}

void Hoja::Grabar(BaseDatos& daz, int idDaz) const {
    Registro fila{{"IdDaz", idDaz}};
    for (const auto& [campo, lista] : campos_)
        fila.emplace_back("Dato" + QString::number(campo), lista);

    Transaccion transaccion(daz);
    daz.Ejecutar("DELETE FROM TempQuelix1");
    daz.Insertar("TempQuelix1", fila);
    transaccion.Confirmar();
}

} // namespace ostrane
