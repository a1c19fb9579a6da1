/*
 * Holds two report templates as layout text and puts a template on disk where the installation can
 * change it. Texto picks the built-in text by file name, and Garantir writes a given text into the
 * "frp" folder only when no file of that name is there. Because an existing file wins, a change to
 * the texts below reaches only installations that do not have the file yet.
 */
#include "printing/modelos_fastreport.h"

#include <QDir>
#include <QFile>

#include "shared/proceda.h"

namespace {

// Positions are report pixels: A4 is about 794 wide at 96 per inch, and two margins of 38 leave
// the 718 that the widest fields use. The column titles sit at the bottom of the header band (top
// 136 of 158) and repeat the left and width of the "Itens" fields, so a column moved in one band
// must be moved in the other; the last one ends at 626 + 92 = 718. Bracketed names are filled in
// as values, while campo= names a column. The literal ends at the first closing parenthesis
// followed by a double quote, so no quoted text in it may end with a parenthesis.
const char* const kNotaSimplesFr3 = R"(relatorio nome="NotaSimples" papel=A4 orientacao=retrato margens=38,38,38,38 fonte="Arial" tamanho=9
banda tipo=cabecalho altura=158
imagem left=0 top=0 width=100 height=60 texto="[LogoTipo]"
rotulo left=110 top=0 width=440 height=20 texto="[TituloPrincipal]" alinhamento=centro tamanho=12 negrito=S
rotulo left=110 top=22 width=440 height=16 texto="[TituloTerciario]" alinhamento=centro
rotulo left=110 top=38 width=440 height=16 texto="[TituloSecundario]" alinhamento=centro
rotulo left=560 top=0 width=158 height=18 texto="[frxDBDatasetOS.NUMERO]" alinhamento=centro tamanho=10 negrito=S
rotulo left=560 top=20 width=40 height=16 texto="Data:"
texto left=600 top=20 width=118 height=16 campo=DATA mascara="dd/mm/yyyy"
sistema left=560 top=38 width=158 height=16 texto="Página [Pagina]/[TotalPaginas]"
rotulo left=0 top=70 width=60 height=16 texto="Nome:" negrito=S
rotulo left=60 top=70 width=400 height=16 texto="[frxDBDatasetCli.NOME]"
rotulo left=470 top=70 width=62 height=16 texto="CPF/CNPJ:"
rotulo left=532 top=70 width=186 height=16 texto="[frxDBDatasetCli.CPF] [frxDBDatasetCli.CGC]"
rotulo left=0 top=88 width=60 height=16 texto="Endereço:"
rotulo left=60 top=88 width=658 height=16 texto="[frxDBDatasetCli.ENDERECO], [frxDBDatasetCli.NUMERO] - [frxDBDatasetCli.BAIRRO] - [frxDBDatasetCli.CIDADE]/[frxDBDatasetCli.ESTADO]"
rotulo left=0 top=106 width=60 height=16 texto="Fone:"
rotulo left=60 top=106 width=300 height=16 texto="[frxDBDatasetCli.FONECOMERCIAL]"
rotulo left=370 top=106 width=60 height=16 texto="Vendedor:"
texto left=430 top=106 width=288 height=16 campo=VENDEDOR
rotulo left=0 top=136 width=90 height=16 texto="Código" negrito=S
rotulo left=94 top=136 width=380 height=16 texto="Descrição" negrito=S
rotulo left=478 top=136 width=60 height=16 texto="Qtde" alinhamento=direita negrito=S
rotulo left=542 top=136 width=80 height=16 texto="Preço" alinhamento=direita negrito=S
rotulo left=626 top=136 width=92 height=16 texto="Total" alinhamento=direita negrito=S
banda tipo=detalhe nome="Itens" altura=16 conjunto="frxDBDatasetOSdet"
texto left=0 top=0 width=90 height=16 campo=CODIGO
memo left=94 top=0 width=380 height=16 campo=DESCRICAO
texto left=478 top=0 width=60 height=16 campo=QTDE alinhamento=direita
texto left=542 top=0 width=80 height=16 campo=PRECOVENDA mascara="#,##0.00" alinhamento=direita
texto left=626 top=0 width=92 height=16 campo=TOTAL mascara="#,##0.00" alinhamento=direita
banda tipo=detalhe nome="Parcelas" altura=16 conjunto="frxDBDatasetRecPag"
texto left=0 top=0 width=200 height=16 campo=DOCUMENTO
rotulo left=204 top=0 width=40 height=16 texto="Venc.:"
texto left=244 top=0 width=90 height=16 campo=DATAVENCIMENTO mascara="dd/mm/yyyy"
texto left=338 top=0 width=200 height=16 campo=FORMAPAGAMENTO
texto left=542 top=0 width=176 height=16 campo=VALORPREVISTO mascara="#,##0.00" alinhamento=direita
banda tipo=sumario altura=90
rotulo left=478 top=4 width=144 height=16 texto="Desconto:" alinhamento=direita
texto left=626 top=4 width=92 height=16 campo=DESCONTOTOTAL mascara="#,##0.00" alinhamento=direita
rotulo left=478 top=22 width=144 height=16 texto="Total a Pagar:" alinhamento=direita negrito=S
texto left=626 top=22 width=92 height=16 campo=TOTAL mascara="#,##0.00" alinhamento=direita negrito=S
memo left=0 top=44 width=718 height=16 campo=OBSERVACAO
rotulo left=0 top=70 width=718 height=16 texto="Não é documento fiscal - Operador: [Operador]" alinhamento=centro tamanho=7
)";

// Margins of 57 leave 794 - 114 = 680 pixels, the right edge of the value column (480 + 200) in
// the item, instalment and summary bands alike. The two signature lines split that width into 0 to
// 320 and 360 to 680, with the names centred under them; they end at 170 + 18 = 188, inside the
// summary's height of 200. CPF and CGC are printed one after the other in a single label, as in
// the note above. The same limit on a parenthesis before a double quote applies to this literal.
const char* const kContratoImplantacao = R"(relatorio nome="ContratoImplantacao" papel=A4 orientacao=retrato margens=57,57,57,57 fonte="Arial" tamanho=10
banda tipo=cabecalho altura=170
imagem left=0 top=0 width=100 height=60 texto="[LogoTipo]"
rotulo left=110 top=0 width=570 height=22 texto="CONTRATO DE IMPLANTAÇÃO" alinhamento=centro tamanho=14 negrito=S
rotulo left=110 top=26 width=570 height=18 texto="[frxDBDatasetcfg.impressorabarra] [frxDBDatasetOS.NUMERO]" alinhamento=centro
rotulo left=0 top=74 width=110 height=18 texto="CONTRATANTE:" negrito=S
rotulo left=110 top=74 width=570 height=18 texto="[frxDBDatasetCli.NOME]"
rotulo left=0 top=94 width=110 height=18 texto="CPF/CNPJ:"
rotulo left=110 top=94 width=570 height=18 texto="[frxDBDatasetCli.CPF] [frxDBDatasetCli.CGC]"
rotulo left=0 top=114 width=110 height=18 texto="Endereço:"
rotulo left=110 top=114 width=570 height=18 texto="[frxDBDatasetCli.ENDERECO], [frxDBDatasetCli.NUMERO] - [frxDBDatasetCli.BAIRRO] - [frxDBDatasetCli.CIDADE]/[frxDBDatasetCli.ESTADO]"
rotulo left=0 top=146 width=470 height=18 texto="Objeto: implantação dos itens abaixo" negrito=S
rotulo left=480 top=146 width=200 height=18 texto="Valor" alinhamento=direita negrito=S
banda tipo=detalhe nome="Itens" altura=18 conjunto="frxDBDatasetOSdet"
memo left=0 top=0 width=470 height=18 campo=DESCRICAO
texto left=480 top=0 width=200 height=18 campo=TOTAL mascara="#,##0.00" alinhamento=direita
banda tipo=detalhe nome="Parcelas" altura=18 conjunto="frxDBDatasetRecPag"
rotulo left=0 top=0 width=90 height=18 texto="Parcela"
texto left=90 top=0 width=200 height=18 campo=DOCUMENTO
texto left=290 top=0 width=100 height=18 campo=DATAVENCIMENTO mascara="dd/mm/yyyy"
texto left=480 top=0 width=200 height=18 campo=VALORPREVISTO mascara="#,##0.00" alinhamento=direita
banda tipo=sumario altura=200
rotulo left=300 top=4 width=180 height=18 texto="Valor total:" alinhamento=direita negrito=S
texto left=480 top=4 width=200 height=18 campo=TOTAL mascara="#,##0.00" alinhamento=direita negrito=S
memo left=0 top=34 width=680 height=36 campo=OBSERVACAO
rotulo left=0 top=150 width=320 height=18 texto="______________________________________"
rotulo left=360 top=150 width=320 height=18 texto="______________________________________"
rotulo left=0 top=170 width=320 height=18 texto="CONTRATANTE" alinhamento=centro
rotulo left=360 top=170 width=320 height=18 texto="CONTRATADA" alinhamento=centro
)";

}  // namespace

namespace ModelosFastReport {

// The name is compared whole and case-sensitively, extension included. The texts hold accented
// letters, so they are decoded as UTF-8, the encoding Garantir writes back.
QString Texto(const QString& arquivo) {
  if (arquivo == NotaSimples) return QString::fromUtf8(kNotaSimplesFr3);
  if (arquivo == ContratoImplantacao) return QString::fromUtf8(kContratoImplantacao);
  return {};
}

// The text is written as it is given and a file once there is not written again, so the caller
// must pass the complete template the first time.
bool Garantir(const QString& arquivo, const QString& texto) {
  // The folder hangs from the program's folder, which only the main form can tell; without the
  // form nothing is written.
  if (!FormProceda) return false;
  const QString pasta = FormProceda->PastaPrograma() + QStringLiteral("/frp");
  const QString caminho = pasta + QLatin1Char('/') + arquivo;
  // Only the presence of the file is tested, not its content: a template edited by the
  // installation counts as being in place.
  if (QFile::exists(caminho)) return true;
  // mkpath also creates missing parent folders and accepts one that exists. If the folder cannot
  // be made, the open below fails and reports it.
  QDir().mkpath(pasta);
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // QFile::write returns -1 on an error, otherwise the number of bytes taken. The file is closed
  // when f goes out of scope.
  return f.write(texto.toUtf8()) >= 0;
}

}  // namespace ModelosFastReport
