import { COLOR, LETRA, con, mancha } from "./estilo.mjs";
import { fecha, rotulado } from "./formato.mjs";

const MARGEN = 15;
const ALTO_BANDA = 5;
const SANGRIA = 5;

export const ALTO_FILA = 8.8;
/** Where a page's drawing begins, under its heading. */
export const PRINCIPIO_DE_HOJA = 26.5;

/** How far down a page may be drawn: the stamp's corner stays free. */
export function fondoDe(lienzo) {
    return lienzo.alto - lienzo.altoSello - 1;
}

/** The width between a page's margins. */
export function anchoUtil(lienzo) {
    return lienzo.ancho - 2 * MARGEN;
}

/** The left edge and the width of each of the columns that share `ancho` by their `peso`. */
export function repartir(columnas, x, ancho) {
    const fijo = columnas.reduce((suma, columna) => suma + (columna.ancho || 0), 0);
    const total = columnas.reduce((suma, columna) => suma + (columna.ancho ? 0 : columna.peso || 1), 0);
    return columnas.map(columna => {
        const tramo = { x, ancho: columna.ancho || (ancho - fijo) * (columna.peso || 1) / total };
        x += tramo.ancho;
        return tramo;
    });
}

/**
 * A page with its heading and its number, filled from the top down. What is drawn belongs between `x` and
 * `x + ancho`, from `y`, which each block moves on, down to `fondo`.
 */
export class Hoja {
    /**
     * `proyecto` is a row of the project's header; a page without one may give a `referencia` to show. A page that
     * is `holgada` has room to spare, and spends it on taller rows and wider gaps.
     */
    constructor(informe, { titulo, subtitulo, proyecto, referencia, holgada = false }) {
        this.lienzo = informe.lienzo;
        this.x = MARGEN;
        this.ancho = anchoUtil(this.lienzo);
        this.fondo = fondoDe(this.lienzo);
        this.titulo = titulo;
        this.subtitulo = subtitulo;
        this.referencia = proyecto ? rotulado("Proyecto n.º", proyecto.IdProyecto) : referencia;
        this.fecha = proyecto ? fecha(proyecto.FechaProyecto) : "";
        this.pagina = informe.parametros.Pagina;
        this.totalPaginas = informe.parametros.TotalPaginas;
        this.altoFila = holgada ? 10.2 : ALTO_FILA;
        this.separacion = holgada ? 3.5 : 2;
        this.secciones = 0;
        this.enmarcar();
    }

    /** The height that is left. */
    get libre() {
        return this.fondo - this.y;
    }

    nuevaPagina(subtitulo = this.subtitulo) {
        this.lienzo.nuevaPagina();
        this.subtitulo = subtitulo;
        this.pagina += 1;
        this.enmarcar();
    }

    enmarcar() {
        const { lienzo, x, ancho } = this;
        const derecha = con(LETRA.subtitulo, { alinear: "derecha" });
        lienzo.texto(this.titulo, x, 12, ancho - 42, 6, LETRA.titulo);
        lienzo.texto(this.subtitulo, x, 19, ancho - 22, 3.5, LETRA.subtitulo);
        lienzo.texto(this.referencia, x + ancho - 40, 13, 40, 5,
                     con(derecha, { puntos: 10, negrita: true, color: COLOR.tinta }));
        lienzo.texto(this.fecha, x + ancho - 20, 19, 20, 3.5, derecha);
        lienzo.rectangulo(x, 24.2, ancho, 0.6, mancha(COLOR.marca));
        lienzo.texto(`Página ${this.pagina} de ${this.totalPaginas}`, x + ancho - 40, lienzo.alto - 15, 40, 4,
                     derecha);
        this.y = PRINCIPIO_DE_HOJA;
    }

    espacio(alto = this.separacion) {
        this.y += alto;
    }

    /** A shaded heading. */
    banda(titulo) {
        this.espacio();
        this.lienzo.rectangulo(this.x, this.y, this.ancho, ALTO_BANDA, mancha(COLOR.banda));
        this.lienzo.texto(titulo, this.x + 1.4, this.y, this.ancho - 2.8, ALTO_BANDA, LETRA.banda);
        this.y += ALTO_BANDA;
    }

    /** A band with the next number. */
    seccion(titulo) {
        this.secciones += 1;
        this.banda(`${this.secciones}. ${titulo}`);
    }

    /** A row of the cells of campos.mjs. */
    fila(celdas, alto = this.altoFila) {
        repartir(celdas, this.x, this.ancho).forEach((tramo, i) => {
            celdas[i].dibujar(this.lienzo, tramo.x, this.y, tramo.ancho, alto);
        });
        this.y += alto;
    }

    /** Running text, as tall as it needs. */
    parrafo(contenido, letra = LETRA.prosa, sangria = 0) {
        this.espacio(1.5);
        this.y += this.lienzo.texto(contenido, this.x + sangria, this.y, this.ancho - sangria, this.libre, letra);
    }

    /** Paragraphs with a bullet each, or with the mark that `marca(i)` gives. */
    lista(puntos, letra = LETRA.prosa, marca = () => "•") {
        puntos.forEach((punto, i) => {
            this.lienzo.texto(marca(i), this.x + 0.8, this.y + 1.5, SANGRIA - 1, 10, letra);
            this.parrafo(punto, letra, SANGRIA);
        });
    }

    /** Small print: a legend or a remark. */
    nota(contenido) {
        this.parrafo(contenido, LETRA.nota);
    }

    /** What stands in place of a block with nothing to show. */
    noProcede() {
        this.espacio(3);
        this.parrafo("No procede", con(LETRA.prosa, { color: COLOR.gris, alinear: "centro" }));
        this.espacio(3);
    }
}
