// The layout of the four pages of user instructions.

import { COLOR, Hoja, LETRA, con, mancha, repartir } from "kit";
import { LADO } from "./dibujos.mjs";

export const TEXTO = con(LETRA.prosa, { puntos: 10.5, alinear: "izquierda" });
const TITULO = con(LETRA.banda, { puntos: 11, vertical: "arriba" });
const TRAS_EL_DIBUJO = LADO + 4;

export function hojaDeInstrucciones(informe, numero, tema) {
    return new Hoja(informe, {
        titulo: tema,
        subtitulo: "Instrucciones de uso y mantenimiento · anexo al certificado de instalación eléctrica",
        referencia: `Instrucciones ${numero}/4`,
    });
}

/** A row of pieces of advice, each { dibujo, titulo, texto }, as tall as the longest. */
export function consejos(hoja, ...fila) {
    const { lienzo } = hoja;
    hoja.espacio(5);
    const altos = repartir(fila, hoja.x, hoja.ancho + 5).map(({ x, ancho }, i) => {
        const izquierda = x + TRAS_EL_DIBUJO, util = ancho - 5 - TRAS_EL_DIBUJO;
        lienzo.rectangulo(x, hoja.y, LADO, LADO, con(mancha(COLOR.banda), { radio: 2 }));
        fila[i].dibujo(lienzo, x, hoja.y);
        lienzo.texto(fila[i].titulo, izquierda, hoja.y, util, 5, TITULO);
        return 5 + lienzo.texto(fila[i].texto, izquierda, hoja.y + 5, util, hoja.libre - 5, TEXTO);
    });
    hoja.espacio(Math.max(LADO, ...altos));
}

/** A piece of advice that goes on as numbered steps. */
export function pasos(hoja, dibujo, titulo, lista) {
    const { lienzo } = hoja;
    hoja.espacio(5);
    const arriba = hoja.y;
    lienzo.rectangulo(hoja.x, arriba, LADO, LADO, con(mancha(COLOR.banda), { radio: 2 }));
    dibujo(lienzo, hoja.x, arriba);
    lienzo.texto(titulo, hoja.x + TRAS_EL_DIBUJO, arriba, hoja.ancho - TRAS_EL_DIBUJO, 5, TITULO);
    hoja.espacio(4.5);
    lista.forEach((paso, i) => {
        lienzo.texto(`${i + 1}.`, hoja.x + TRAS_EL_DIBUJO, hoja.y + 1.5, 5, 5, con(TEXTO, { negrita: true }));
        hoja.parrafo(paso, TEXTO, TRAS_EL_DIBUJO + 5);
    });
    hoja.y = Math.max(hoja.y, arriba + LADO);
}

/** What the reader must not miss, in a frame. */
export function aviso(hoja, titulo, contenido) {
    const { lienzo, x, ancho } = hoja;
    hoja.espacio(6);
    const alto = 11 + lienzo.altoDe(contenido, ancho - 8, TEXTO);
    lienzo.rectangulo(x, hoja.y, ancho, alto, { grosor: 0.5, color: COLOR.marca, relleno: COLOR.fondo, radio: 2 });
    lienzo.texto(titulo, x + 4, hoja.y + 3, ancho - 8, 5, TITULO);
    lienzo.texto(contenido, x + 4, hoja.y + 8, ancho - 8, alto - 11, TEXTO);
    hoja.espacio(alto);
}
