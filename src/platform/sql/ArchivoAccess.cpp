/*
 * Reads an Access database with mdbtools and hands its user tables and their rows to two
 * callbacks. Archivo opens the tables and checks the catalogue before the first callback, then
 * each table is described and its rows are walked in turn. Values are decoded by column type from
 * the page that the library holds, and long ones are gathered from other rows. All of it shares
 * one library handle, so a row must be decoded before the next is fetched.
 */
#include "platform/sql/ArchivoAccess.h"

#include "platform/os/Regional.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

#include <glib.h>

#include <mdbtools.h>

#include <cmath>

namespace ostrane {
namespace {

constexpr int MascaraDeInicio = 0x1fff; ///< the other bits of a row's offset are flags

// The wording reaches nobody: the child process that runs this turns any exception into a failed
// exit, and the parent writes the message.
void Exigir(bool condicion) {
    if (!condicion)
        throw std::runtime_error("damaged file");
}

template <typename Tipo>
Tipo Binario(QByteArrayView datos, qsizetype posicion = 0) {
    // The whole value must fit: a qint32 at position 4 needs 8 bytes.
    Exigir(datos.size() >= posicion + qsizetype(sizeof(Tipo)));
    return qFromLittleEndian<Tipo>(datos.data() + posicion);
}

/// Days since 30/12/1899; the fraction is the time of day, whatever the sign.
QString Fecha(double dias) {
    // Keeps the day count within what the calendar can take; NaN fails the comparison too.
    Exigir(std::abs(dias) < 3e6);
    const double enteros = std::trunc(dias);
    // The fraction counts forwards even before 1899: -1.25 is day -1 plus a quarter, 29/12/1899 at
    // 06:00. A fraction that rounds up to 24 hours passes to the next day.
    const QDateTime momento = QDate(1899, 12, 30)
                                  .addDays(static_cast<qint64>(enteros))
                                  .startOfDay(Qt::UTC)
                                  .addSecs(std::lround(std::abs(dias - enteros) * 24 * 60 * 60));
    return TextoFecha(momento.date()) + (momento.time() == QTime(0, 0) ? "" : momento.toString(" HH:mm:ss"));
}

// Must agree with what Leer gives for each type. The default takes in MDB_OLE, which Leer returns
// as bytes.
const char* TipoDe(const MdbColumn& columna) {
    switch (columna.col_type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return "INTEGER";
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return "REAL";
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_DATETIME:
        return "TEXT";
    default:
        return "BLOB";
    }
}

/// Values are taken from the raw rows: the library's own texts round numbers, cut long values, and give ""
/// both for Null and for what they could not read.
class Archivo {
public:
    explicit Archivo(const QByteArray& ruta)
        : mdb_(mdb_open(ruta, MDB_NOFLAGS)), bytes_(QFileInfo(QFile::decodeName(ruta)).size()) {
        // A file that does not end on a page boundary has been cut: with pages of 4096 bytes,
        // 10,000 bytes leave 1808 over.
        Exigir(mdb_ && bytes_ % mdb_->fmt->pg_size == 0);
    }

    std::vector<MdbTableDef*> Tablas() {
        // Objects of all kinds are asked for, because the check below needs MSysObjects in the
        // list and compares the full count with its rows.
        Exigir(mdb_read_catalog(mdb_, MDB_ANY));
        std::vector<MdbTableDef*> tablas;
        bool completo = false;
        for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
            auto* entrada = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (mdb_is_user_table(entrada))
                tablas.push_back(Abrir(entrada));
            else if (qstrcmp(entrada->object_name, "MSysObjects") == 0) // the catalogue itself
                completo = mdb_->num_catalog >= Abrir(entrada)->num_rows;
        }
        // Fails when the catalogue has fewer entries than its own table declares, or does not list
        // itself; otherwise lost tables would go unnoticed.
        Exigir(completo);
        return tablas;
    }

    static TablaAccess Describir(const MdbTableDef* tabla) {
        TablaAccess descripcion = {tabla->name};
        // The same column order as in FilaActual, so names, types and values match by position.
        for (unsigned c = 0; c < tabla->num_cols; ++c) {
            descripcion.Columnas << Columna(tabla, c).name;
            descripcion.Tipos << TipoDe(Columna(tabla, c));
        }
        return descripcion;
    }

    void LeerFilas(MdbTableDef* tabla, const std::function<void(const Valores&)>& porFila) {
        qint64 leidas = 0;
        for (mdb_rewind_table(tabla); mdb_fetch_row(tabla); ++leidas) {
            // A file of 8,192 bytes is allowed 4,096 rows, and one more fails.
            Exigir(leidas < bytes_ / 2); // or it is going round in circles
            porFila(FilaActual(tabla));
        }
        // The library passes over the rows that it cannot read.
        Exigir(leidas >= tabla->num_rows);
    }

private:
    static MdbTableDef* Abrir(MdbCatalogEntry* entrada) {
        MdbTableDef* tabla = mdb_read_table(entrada);
        Exigir(tabla && mdb_read_columns(tabla));
        return tabla;
    }

    static const MdbColumn& Columna(const MdbTableDef* tabla, unsigned posicion) {
        return *static_cast<MdbColumn*>(g_ptr_array_index(tabla->columns, posicion));
    }

    Valores FilaActual(MdbTableDef* tabla) {
        int inicio = 0;
        size_t bytes = 0;
        std::vector<MdbField> campos(tabla->num_cols);
        // The library has already moved cur_row past the row just fetched, hence the -1. The
        // offset's flags are masked off before the row is split into fields.
        Exigir(mdb_find_row(mdb_, static_cast<int>(tabla->cur_row) - 1, &inicio, &bytes) == 0 &&
               mdb_crack_row(tabla, inicio & MascaraDeInicio, bytes, campos.data()) >= 0);
        Valores fila;
        for (unsigned c = 0; c < tabla->num_cols; ++c)
            fila << Leer(Columna(tabla, c), campos[c]);
        return fila;
    }

    Valor Leer(const MdbColumn& columna, const MdbField& campo) {
        // This has to come before the test for Null, or No would be read as a missing value.
        if (columna.col_type == MDB_BOOL) // kept in the bit that marks Null for the other types
            return campo.is_null ? 0 : -1;
        if (campo.is_null)
            return {};
        // The field must lie inside the page before a view of it is made.
        Exigir(campo.start >= 0 && campo.siz >= 0 && campo.start + campo.siz <= mdb_->fmt->pg_size);
        const QByteArrayView datos(mdb_->pg_buf + campo.start, campo.siz);
        switch (columna.col_type) {
        case MDB_BYTE:
            return int{Binario<quint8>(datos)};
        case MDB_INT:
            return int{Binario<qint16>(datos)};
        case MDB_LONGINT:
            return Binario<qint32>(datos);
        case MDB_MONEY:
            // Stored as a whole number of ten-thousandths: 123,456 is 12.3456.
            return static_cast<double>(Binario<qint64>(datos)) / 10'000;
        case MDB_FLOAT: // by its seven digits, so that 0.1 stays 0.1
            return QString::number(Binario<float>(datos), 'g', 7).toDouble();
        case MDB_DOUBLE:
            return Binario<double>(datos);
        case MDB_NUMERIC:
            return QByteArray(mdb_numeric_to_string(mdb_, campo.start, columna.col_scale, columna.col_prec))
                .toDouble();
        case MDB_DATETIME:
            return Fecha(Binario<double>(datos));
        case MDB_TEXT:
            return Texto(datos);
        case MDB_MEMO:
            return Texto(ValorLargo(datos));
        case MDB_OLE:
            return ValorLargo(datos);
        default:
            return datos.toByteArray();
        }
    }

    QString Texto(QByteArrayView datos) {
        // Empty text is a value of its own, kept apart from Null.
        if (datos.isEmpty())
            return "";
        // Room for the worst case, as a character may take three bytes in UTF-8: 10 bytes of data
        // get 34.
        QByteArray utf8(datos.size() * 3 + 4, '\0');
        return QString::fromUtf8(
            utf8.constData(), mdb_unicode2ascii(mdb_, datos.data(), datos.size(), utf8.data(), utf8.size()));
    }

    /// A long value follows its header, or fills a row of another page, or a chain of such rows.
    QByteArray ValorLargo(QByteArrayView campo) {
        // The two top bits of the header say where the value is, and the rest is its length:
        // 0x80000005 means 5 bytes in the row itself.
        constexpr quint32 EnLaFila = 0x8000'0000, EnOtraFila = 0x4000'0000;
        if (campo.isEmpty())
            return {};
        Exigir(campo.size() >= MDB_MEMO_OVERHEAD);
        const auto cabecera = Binario<quint32>(campo);
        const qsizetype bytes = cabecera & ~(EnLaFila | EnOtraFila);
        // A length greater than the file is damage, caught before anything is gathered.
        Exigir(bytes <= bytes_);
        auto siguiente = Binario<qint32>(campo, 4);

        QByteArray valor;
        if (cabecera & EnLaFila)
            valor = campo.sliced(MDB_MEMO_OVERHEAD).toByteArray();
        else if (cabecera & EnOtraFila)
            valor = FilaSuelta(siguiente).toByteArray();
        else
            while (valor.size() < bytes) {
                // Each row of the chain starts with the four-byte place of the next, and the rest
                // is data: rows of 2,004 and 1,004 bytes give a value of 3,000. The data is copied
                // before the next call replaces the view. A chain that ends early leads to place
                // 0, which FilaSuelta refuses.
                const QByteArrayView tramo = FilaSuelta(siguiente);
                siguiente = Binario<qint32>(tramo);
                valor += tramo.sliced(sizeof siguiente);
            }
        // A value shorter than declared fails, and surplus bytes are dropped.
        Exigir(valor.size() >= bytes);
        return valor.first(bytes);
    }

    /// Valid until the next call.
    QByteArrayView FilaSuelta(qint32 paginaYFila) {
        void* pagina = nullptr;
        int inicio = 0;
        size_t bytes = 0;
        Exigir(paginaYFila != 0 && mdb_find_pg_row(mdb_, paginaYFila, &pagina, &inicio, &bytes) == 0);
        // The flags must go before the bounds are tested, or a sound row would seem to lie off the
        // page.
        inicio &= MascaraDeInicio;
        Exigir(bytes <= MDB_PGSIZE && inicio + bytes <= MDB_PGSIZE);
        return {static_cast<const char*>(pagina) + inicio, static_cast<qsizetype>(bytes)};
    }

    MdbHandle* mdb_;
    // Size of the file, the ceiling for row counts and for the length of long values.
    qint64 bytes_;
};

} // namespace

void LeerAccessSinProteccion(const QByteArray& ruta, const std::function<void(const TablaAccess&)>& porTabla,
                             const std::function<void(const Valores&)>& porFila) {
    Archivo archivo(ruta);
    for (MdbTableDef* tabla : archivo.Tablas()) {
        // The table goes before its rows, as the receiver refuses a row that comes before any
        // columns.
        porTabla(Archivo::Describir(tabla));
        archivo.LeerFilas(tabla, porFila);
    }
}

} // namespace ostrane
