/*
 * Builds the text lines of two reports, the program identification and the configuration
 * parameters, and picks the X reading rows that a printer runs. The functions keep no state: each
 * builds a fresh list from its arguments, and both reports also read the developer's data through
 * DesenvolvedorPaf(). Nothing is printed here, so the order of the returned lines is the order on
 * paper and the caller decides what to do with them. The identification report leaves its lines at
 * their natural length, while the parameters report widens nearly all of its lines to 48 columns.
 */
#include "paf/regras/relatorios_paf.h"

#include "fiscal_printer/desenvolvedor_paf.h"

QStringList LinhasIdentificacaoPaf(const TIdentificacaoPaf& i) {
  const TDesenvolvedorPaf& d = DesenvolvedorPaf();
  // Cuts the unpunctuated number into 8, 4 and 2 characters: "12345678000199" becomes
  // "12345678/0001-99". The cut is by position, so a number already stored with punctuation would
  // be split in the wrong places. left and mid accept a text that is too short, in which case the
  // separators still appear around empty pieces.
  const QString cnpj = d.Cnpj.left(8) + QLatin1Char('/') + d.Cnpj.mid(8, 4) + QLatin1Char('-') + d.Cnpj.mid(12, 2);
  // The labels are fixed text of the report, and their spacing differs from line to line: some
  // have a blank after the colon and some do not. Two lines begin with "MD5:", the first for the
  // executable (developer's data) and the second for the list of authenticated files (caller's
  // data), so position tells them apart, not the label.
  QStringList r{QStringLiteral("IDENTIFICAÇÃO DO PAF-ECF"),
                QStringLiteral("Laudo Numero:") + i.Laudo,
                QStringLiteral("Identificação empresa: ") + d.NomeFantasia,
                QStringLiteral("CNPJ: ") + cnpj,
                QStringLiteral("Razao Social:") + d.RazaoSocial,
                QStringLiteral("Endereco: ") + d.Endereco,
                QStringLiteral("Endereco: ") + d.Bairro + QStringLiteral("  Cep:") + d.Cep + QLatin1Char(' ') +
                    d.Cidade + QLatin1Char(' ') + d.Uf,
                QStringLiteral("Telefone: ") + d.Telefone,
                QStringLiteral("Contato: ") + d.Contato,
                QStringLiteral("Identificação do PAF-ECF: Varnel Paf"),
                QStringLiteral("Nome Comercial: VARNEL PAF"),
                QStringLiteral("Versão ") + i.VersaoModulo.left(8),
                QStringLiteral("Principal Arquivo Executavel: VarnelPaf.exe"),
                QStringLiteral("MD5:") + d.Md5Executavel,
                QStringLiteral("Outros Executáveis:"),
                QStringLiteral("Lista Arq Autenticados: ArqMD5.txt"),
                QStringLiteral("MD5:") + i.Md5Arquivos,
                QStringLiteral("Versão da ER PAF-ECF: 01.13"),
                QStringLiteral("ECF s Autorizados: ") + i.NumeroFabricacao};
  // Starts at 1 because the line just above already shows a printer, the one in NumeroFabricacao.
  // With three registered serials the second and third are added, each indented by two blanks;
  // with none or one the loop adds nothing. The first entry itself is never printed, so the order
  // of the list matters.
  for (int k = 1; k < i.SeriesRegistradas.size(); ++k) r << QStringLiteral("  ") + i.SeriesRegistradas[k];
  // Three empty lines close the report after the last serial.
  r << QString() << QString() << QString();
  return r;
}

// Works in two passes: the whole report is first laid out as a table, then copied line by line
// with the widening applied. Only the version line depends on the argument; the other lines come
// from fixed text and the developer's data.
QStringList LinhasParametrosPaf(const QString& versaoModulo) {
  const QString tracos(48, QLatin1Char('-'));
  const QString iguais(48, QLatin1Char('='));
  // A single blank serves both as a line of the report and as a marker: the copying loop compares
  // with it to leave such lines one character long. An empty QString() is not equal to it, so the
  // first line of the table comes out as 48 blanks instead.
  const QString branco = QStringLiteral(" ");
  // Answers and wording are literals, with the dots counted by hand so that the final S or N falls
  // in the last columns. The trade name is cut and padded to 24 characters after a 24-character
  // label, which makes exactly 48. A new line placed before the version entry shifts its index,
  // which the loop below has as a number.
  const QStringList fixas{
      QString(), iguais, QStringLiteral("           PARÂMETROS DE CONFIGURAÇÃO           "), iguais,
      QStringLiteral("Todas as parametrizações relacionadas neste"),
      QStringLiteral("relatório são de configuração inacessível ao"), QStringLiteral("usuário do PAF-ECF."),
      QStringLiteral("A ativação ou não destes parâmetros é"),
      QStringLiteral("determinada pela unidade federada e somente pode"),
      QStringLiteral("ser feita pela intervenção da empresa"), QStringLiteral("desenvolvedora do PAF-ECF."), branco,
      QStringLiteral("IDENTIFICAÇÃO E CARACTERISTICAS DO"), QStringLiteral("PROGRAMA APLICATIVO FISCAL"), tracos,
      QStringLiteral("Nome Comercial.........:") + DesenvolvedorPaf().NomeFantasia.left(24).leftJustified(24),
      QString(),  // the version line, not widened
      QStringLiteral("Ling. Programação......: ") + DesenvolvedorPaf().Linguagem,
      QStringLiteral("Sist. Operacional......: Windows"), QStringLiteral("Banco de Dados.........: MYSQL"), branco,
      QStringLiteral("FUNCIONALIDADES"), tracos, QStringLiteral("Tipo de Funcionamento..: Em Rede"),
      QStringLiteral("Tipo de Desenvolvimento: Comercializavel"),
      QStringLiteral("Integração com PAF-ECF.: Retaguarda"), branco,
      QStringLiteral("PARÂMETROS PARA NÃO CONCOMITÂNCIA"), tracos, QStringLiteral("Req IV"),
      QStringLiteral("ITEM 2: Realiza registros de pré-venda"),
      QStringLiteral("conforme definido no inciso II do art. 1º....: S"),
      QStringLiteral("ITEM 3: Emitir DAV, impresso em equip. não"),
      QStringLiteral("fiscal, conf. defin. no inciso III do art.1º.: S"),
      QStringLiteral("ITEM 4: Emite DAV, impresso no ECF, como"), QStringLiteral("Relat. Ger.,conforme defin. no inciso"),
      QStringLiteral("III do art.1º................................: S"),
      QStringLiteral("ITEM 6: Registro de lançamento de mesa ou"),
      QStringLiteral("conta de cliente.............................: S"), QStringLiteral("Req VI"),
      QStringLiteral("ITEM 2: imprime o DAV conforme o modelo"),
      QStringLiteral("constante no Anexo II........................: S"), branco,
      QStringLiteral("OFICINA DE CONSERTO"), tracos, branco, QStringLiteral("Req. XLI"),
      QStringLiteral("ITEM 1: Emite DAV-OS para serviços...........: S"), branco,
      QStringLiteral("APLICAÇÕES ESPECIAIS"), tracos, QStringLiteral("Req. VII"),
      QStringLiteral("ITEM 20: Tabela de Indice Técnico"),
      QStringLiteral("de Producao..................................: S"), QStringLiteral("Req. XXXVII"),
      QStringLiteral("ITEM 1: Bar,Restaurante e Similares..........: S"), QStringLiteral("Req. XXXVIII-A"),
      QStringLiteral("ITEM 1: Bar,Restaurante e Similar c/ balança.: N"), QStringLiteral("Req. XXXIX"),
      QStringLiteral("ITEM 1: Usa impressora não fiscal no ambiente"),
      QStringLiteral("ambiente de produção.........................: S"), QStringLiteral("Req. XL"),
      QStringLiteral("ITENS 1 e 2: Imprime DAV descriminando a"),
      QStringLiteral("fórmula manipulada...........................: N"), branco,
      QStringLiteral("REVENDA COMBUSTÍVEL"), tracos, QStringLiteral("Req. XXXII"),
      QStringLiteral("ITEM 1: Acumula por dia, o volume de cada"),
      QStringLiteral("combustível..................................: S"),
      QStringLiteral("ITEM 2: Armazena os encerrantes inicial"),
      QStringLiteral("e final a cada abastecimento.................: S"), QStringLiteral("REQ XXXIII"),
      QStringLiteral("ITENS 1 e 2: Emite controle de encerrantes"),
      QStringLiteral("após a Redução Z e Leitura Z.................: S"), QStringLiteral("REQ XXXV"),
      QStringLiteral("ITEM 1: PAF integrado com bombas.............: S"),
      QStringLiteral("ITEM 3: Cria um abastecimento em caso de"),
      QStringLiteral("divergência de encerrantes...................: S"), QStringLiteral("Requisito XXXVI-A"),
      QStringLiteral("ITEM 1: impede registro venda com estoque"),
      QStringLiteral("zerado ou negativo...........................: S"), QStringLiteral("REQ XXXVI-B"),
      QStringLiteral("ITENS 1, 2, 3 e 4: possui cadastro da(s)"),
      QStringLiteral("placa(s) da(s) bomba(s)......................: N"), branco,
      QStringLiteral("CRITÉRIOS POR UNIDADE FEDERADA"), tracos, QStringLiteral("Req. XVII"),
      QStringLiteral("ITEM 1 alinea b: emissão de documento"),
      QStringLiteral("fiscal por PED...............................: S"), QStringLiteral("REQ XVIII"),
      QStringLiteral("ITEM 1 - Tela de Consulta de Produtos"),
      QStringLiteral("Alinea a: Totalização dos valores da lista...: S"),
      QStringLiteral("Alinea b: Transf. das info em Pré-venda......: S"),
      QStringLiteral("Alinea c: Transf. das info em DAV............: S"), QStringLiteral("REQ. XXII"),
      QStringLiteral("ITEM 7 Alinea b: Recompõe valor GT...........: S"), QStringLiteral("Req. VIII-A"),
      QStringLiteral("ITEM 2 : MINAS LEGAL.........................: S"),
      QStringLiteral("ITEM 2A: CUPOM MANIA.........................: S"), branco, branco};
  QStringList r;
  for (int k = 0; k < fixas.size(); ++k) {
    // Index 16 is the empty placeholder that follows the trade name line. It is tested first,
    // since otherwise the placeholder would be widened to 48 blanks like the opening line. At most
    // eight characters of the version are kept: "01.02.03.0004" gives "01.02.03".
    if (k == 16)
      r << QStringLiteral("Versão.................: ") + versaoModulo.left(8);
    else if (fixas[k] == branco)
      r << branco;
    else
      r << fixas[k].leftJustified(48, QLatin1Char(' '));
  }
  return r;
}

// Runs independent tests rather than a chain of else, so the result follows the order of the tests
// and not that of the arguments. The model texts of the different tests do not overlap, so a call
// returns at most three rows: one by model, one by marca and one by sistema. When nothing matches
// the list is empty.
QStringList RotasLeituraXPaf(const QString& modelo, const QString& marca, const QString& sistema) {
  // True when modelo equals one of the texts exactly, with case and inner blanks counting. The
  // texts are read as Latin-1, so a model name with accents written here in UTF-8 would not match.
  const auto eh = [&](std::initializer_list<const char*> modelos) {
    for (const char* m : modelos)
      if (modelo == QLatin1String(m)) return true;
    return false;
  };
  QStringList r;
  if (eh({"Bematech - MP20-FI"})) r << QStringLiteral("Mp20");
  if (eh({"Urano 1EFC"})) r << QStringLiteral("Urano1Efc");
  if (eh({"Urano FIT"})) r << QStringLiteral("UranoFit");
  // Two model names lead to the same row; a further model that shares a row is added to its list,
  // not as a new test, which would repeat the row.
  if (eh({"Elgin ECF IF 500 1E", "Mecaf"})) r << QStringLiteral("Elgin");
  if (eh({"Elgin FIT"})) r << QStringLiteral("ElginFit");
  if (eh({"Daruma FS345", "Daruma FS600", "Daruma FS700"})) r << QStringLiteral("Daruma");
  if (eh({"Schalter 5SFI 1E"})) r << QStringLiteral("Schalter");
  // This row and the next depend on the marca code and ignore the model. The code is compared as
  // text, so "7" is not "07".
  if (marca == QLatin1String("07")) r << QStringLiteral("Sweda");
  if (marca == QLatin1String("03")) r << QStringLiteral("Yanco");
  if (eh({"Epson TM-T81FII"})) r << QStringLiteral("Epson");
  // Looks at the system alone, so this row is added even when no printer test has matched, and it
  // comes last.
  if (sistema == QLatin1String("Lume Negro")) r << QStringLiteral("Encerrantes");
  return r;
}

