#pragma once
// Salida de las pantallas de resultados: instantánea, impresión y guardado en BMP; la
// exportación del eje al libro de la pieza paramétrica y a STEP.
#include <QImage>
#include <QString>
#include <QWidget>

class QAbstractButton;

namespace ejes {

class Aplicacion;

// Títulos y subrayados de la página impresa de cada pantalla.
inline const QString TITULO_IMPRESION_RESULTADOS = QStringLiteral("Resultados: Diagramas del eje");
inline const QString SUBRAYADO_RESULTADOS = QString(26, QLatin1Char('_'));
inline const QString TITULO_IMPRESION_SN = QStringLiteral("Fatiga: Resultados S-N");
inline const QString TITULO_IMPRESION_EN = QStringLiteral("Fatiga: Resultados E-N");
inline const QString SUBRAYADO_FATIGA = QString(19, QLatin1Char('_'));

inline const QString TEXTO_SOLID_EDGE = QStringLiteral(
    "Si no tiene instalado en su ordenador Solid Edge V20 o superior podría producirse un error "
    "y cerrarse el programa. ¿Desea continuar?");
inline const QString TEXTO_SIN_IMPRESORA = QStringLiteral(
    "No hay ninguna impresora predeterminada. Elija una en el sistema y vuelva a intentarlo.");
inline const QString TEXTO_ERROR_IMPRESORA =
    QStringLiteral("No se ha podido imprimir: la impresora ha dado un error.");

// Instantánea del interior de la ventana tal como se ve, dibujada fuera de la pantalla. Pasa
// por el portapapeles (donde se queda) y se guarda en el control oculto "Picture1" de la
// ventana, si lo tiene.
QImage CapturarAreaCliente(QWidget& ventana);

// "Imprimir": la instantánea en una página apaisada de la impresora predeterminada, bajo el
// título centrado y su subrayado (la compone el módulo de la impresión). Sin impresora, sin
// el módulo o con un error, sólo un aviso.
void ImprimirPantalla(QWidget& ventana, Aplicacion& app, const QString& titulo,
                      const QString& subrayado);

// "Guardar": la instantánea en un fichero BMP elegido en el diálogo de guardar.
void GuardarPantalla(QWidget& ventana, Aplicacion& app);

// Activa y conecta los botones "Imprimir" y "Guardar" de una pantalla de resultados.
void ConectarImprimirGuardar(QWidget& ventana, Aplicacion& app, QAbstractButton* imprimir,
                             QAbstractButton* guardar, const QString& titulo,
                             const QString& subrayado);

// "Solid Edge": pregunta, libro "Programa base datos/Libro1.xlsx" y apertura de la pieza
// "Solid Edge/Eje.par" si existe o, si no, de la carpeta del libro.
void ExportarSolidEdge(Aplicacion& app);

// "Exportar STEP": el sólido del eje en el fichero elegido.
void ExportarStep(QWidget& ventana, Aplicacion& app);

// Carpeta nombre debajo de base (Aplicacion::carpetaSalidas) si ahí se puede escribir; si no,
// debajo de la carpeta de datos del usuario. Sólo se propone: no se crea nada.
QString CarpetaSalida(const QString& base, const QString& nombre);

// Pide el fichero, añade la extensión si no se escribió ninguna y pregunta antes de
// reemplazar uno que ya existe. Vacío si se cancela.
QString PedirFichero(QWidget& ventana, Aplicacion& app, const QString& titulo,
                     const QString& inicial, const QString& filtro, const QString& extension);

}  // namespace ejes
