/*
 * Spreads the rows of SQL queries over numbered sheets and stores one sheet as a single table row.
 * Groups of fixed rows are read by window, while growing rows are all read, since the sheet of
 * each depends on those before it. Counting and placing share HojasDeLasFilas, so both break at
 * the same rows. Fields gather in campos_ until Grabar, and a later write replaces an earlier one,
 * so Vaciar has to come before Repartir.
 */
#include "design_report/Hoja.h"

namespace ostrane {
namespace {

int ContarFilas(BaseDatos& origen, const QString& sql, const Valores& parametros) {
    // The query becomes a subquery, so it must be one whole SELECT with no closing semicolon.
    return origen.Escalar("SELECT COUNT(*) FROM (" + sql + ")", parametros).toInt();
}

/// The rows of a group that fill one sheet, after skipping `anteriores`.
std::vector<Fila> LeerVentana(BaseDatos& origen, const GrupoDeHoja& grupo, int anteriores) {
    std::vector<Fila> ventana;
    for (const QString& sql : grupo.Consultas) {
        // The queries count as one long list. With 10 rows to a sheet, sheet 2 skips 10: if the
        // first query has 4 rows it gives none, and the second is read from offset 10 - 4 = 6.
        const int libres = grupo.PorHoja - static_cast<int>(ventana.size());
        if (libres == 0)
            break;
        const Filas filas =
            origen.Consultar(sql + " LIMIT ? OFFSET ?", grupo.Parametros + Valores{libres, anteriores});
        ventana.insert(ventana.end(), filas.begin(), filas.end());
        // What this query had before the sheet is skipped in the next; after the last, nothing is.
        if (filas.empty() && &sql != &grupo.Consultas.back())
            anteriores = std::max(0, anteriores - ContarFilas(origen, sql, grupo.Parametros));
        else
            anteriores = 0;
    }
    return ventana;
}

/// Every row of a group, in order.
std::vector<Fila> LeerTodas(BaseDatos& origen, const GrupoDeHoja& grupo) {
    std::vector<Fila> todas;
    for (const QString& sql : grupo.Consultas) {
        const Filas filas = origen.Consultar(sql, grupo.Parametros);
        todas.insert(todas.end(), filas.begin(), filas.end());
    }
    return todas;
}

/// The sheet, from 0, of each row of so many slots, `porHoja` slots to a sheet.
std::vector<int> HojasDeLasFilas(const std::vector<int>& huecos, int porHoja) {
    std::vector<int> hojas;
    int hoja = 0, ocupados = 0;
    for (const int suyos : huecos) {
        // The test on `ocupados` keeps a row larger than a sheet from leaving an empty one before
        // it. With 10 slots to a sheet, rows of 4, 7 and 12 go to sheets 0, 1 and 2.
        if (ocupados > 0 && ocupados + suyos > porHoja) {
            ++hoja;
            ocupados = 0;
        }
        ocupados += suyos;
        hojas.push_back(hoja);
    }
    return hojas;
}

} // namespace

int ContarHojas(BaseDatos& origen, const GruposDeHoja& grupos) {
    int hojas = 1;
    for (const GrupoDeHoja& grupo : grupos) {
        if (grupo.Huecos) {
            const std::vector<int> suyas =
                HojasDeLasFilas(grupo.Huecos(LeerTodas(origen, grupo)), grupo.PorHoja);
            // Sheet numbers never go down, so the last row has the highest. Groups share the
            // sheets side by side, hence the maximum and not the sum.
            hojas = std::max(hojas, suyas.empty() ? 0 : suyas.back() + 1);
            continue;
        }
        int filas = 0;
        for (const QString& sql : grupo.Consultas)
            filas += ContarFilas(origen, sql, grupo.Parametros);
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
    // A number below 1 would give a negative offset.
    if (numero_ < 1)
        return;
    for (const GrupoDeHoja& grupo : grupos) {
        if (grupo.Huecos) {
            const std::vector<Fila> filas = LeerTodas(origen, grupo);
            const std::vector<int> huecos = grupo.Huecos(filas);
            const std::vector<int> hojas = HojasDeLasFilas(huecos, grupo.PorHoja);
            // The field advances only for rows of this sheet, while the ordinal i + 1 counts those
            // of earlier sheets too.
            int campo = grupo.PrimerCampo;
            for (int i = 0; i < std::ssize(filas); ++i)
                if (hojas[i] == numero_ - 1)
                    Poner(campo++, grupo.Posiciones(filas[i], i + 1) + Valores{huecos[i]});
            continue;
        }
        // On sheet 3 with 10 rows to a sheet, 20 are skipped and PrimerCampo receives the row with
        // ordinal 21.
        const int anteriores = grupo.PorHoja * (numero_ - 1);
        const std::vector<Fila> filas = LeerVentana(origen, grupo, anteriores);
        for (int i = 0; i < std::ssize(filas); ++i)
            Poner(grupo.PrimerCampo + i, grupo.Posiciones(filas[i], anteriores + i + 1));
    }
}

void Hoja::Grabar(BaseDatos& daz, int idDaz) const {
    Registro fila{{"IdDaz", idDaz}};
    for (const auto& [campo, lista] : campos_)
        fila.emplace_back("Dato" + QString::number(campo), lista);

    // Delete and insert share one transaction, so a failed insert does not cost the previous row.
    Transaccion transaccion(daz);
    daz.Ejecutar("DELETE FROM TempQuelix1");
    daz.Insertar("TempQuelix1", fila);
    transaccion.Confirmar();
}

} // namespace ostrane
