// The look of every document. The colours stay legible in black and white.

export const COLOR = {
    tinta: "#111111",
    marca: "#1b3a57",
    gris: "#5c5c5c",
    filete: "#8794a3",
    banda: "#e4ecf5",
    fondo: "#f4f7fa",
};

export const LETRA = {
    titulo: { puntos: 14, negrita: true, color: COLOR.marca },
    subtitulo: { puntos: 8, color: COLOR.gris },
    banda: { puntos: 8, negrita: true, color: COLOR.marca, vertical: "centro" },
    rotulo: { puntos: 6, color: COLOR.gris },
    valor: { puntos: 9, color: COLOR.tinta, vertical: "centro", interlineado: 1.05 },
    prosa: { puntos: 9, color: COLOR.tinta, alinear: "justificado", interlineado: 1.3 },
    nota: { puntos: 6.5, color: COLOR.gris, interlineado: 1.25 },
    dibujo: { puntos: 7.5, color: COLOR.tinta, vertical: "centro", interlineado: 1.1 },
};

export const TRAZO = {
    filete: { grosor: 0.18, color: COLOR.filete },
    hilo: { grosor: 0.25, color: COLOR.tinta },
    barra: { grosor: 0.7, color: COLOR.tinta },
    envolvente: { grosor: 0.2, color: COLOR.gris, discontinua: true },
};

/** A style with some of its values changed. */
export function con(estilo, cambios) {
    return Object.assign({}, estilo, cambios);
}

/** A filled shape without outline. */
export function mancha(color) {
    return { grosor: 0, relleno: color };
}
