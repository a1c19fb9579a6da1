// The hub: one hidden form that owns every database connection of the
// program, the program-wide settings and the shared routines. Every module
// reaches it through the global instance `FormProceda`.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "platform/banco.h"
#include "platform/impressora_raw.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

// A program-wide setting held as text (the hub's settings edits).
struct TEditTexto {
  TEditTexto() = default;
  TEditTexto(const char* t) : Text(QString::fromUtf8(t)) {}
  QString Text;
};

class TRelatorio;

// A drop-down list of the hub: its entries and the chosen one (-1 none).
struct TListaTexto {
  QStringList Items;
  int ItemIndex = -1;
};

class TFormProceda : public QWidget, public RotinasTexto, public RotinasNumero, public RotinasData {
  Q_OBJECT
public:
  // `pastaPrograma` is the program folder; empty means the executable's folder.
  explicit TFormProceda(const QString& pastaPrograma = QString(), QWidget* parent = nullptr);
  ~TFormProceda() override;

  // --- connections -------------------------------------------------------
  TConexao VarnelRede{QStringLiteral("VarnelRede")};
  TConexao VarnelLocal{QStringLiteral("VarnelLocal")};
  TConexao Tmp{QStringLiteral("Tmp")};
  TConexao TmpRede{QStringLiteral("TmpRede")};
  TConexao VarnelCaptura{QStringLiteral("VarnelCaptura")};
  TConexao zCriar{QStringLiteral("zCriar")};
  TConexao ZComparador{QStringLiteral("ZComparador")};
  TConexao ConexaoRede{QStringLiteral("ConexaoRede")};
  TConexao ConexaoLocal{QStringLiteral("ConexaoLocal")};
  TConexao ConexaoQuorel{QStringLiteral("ConexaoQuorel")};

  // --- shared queries ----------------------------------------------------
  TConsulta QueryRede{&VarnelRede, QStringLiteral("QueryRede")};
  TConsulta QueryBusca{&VarnelRede, QStringLiteral("QueryBusca")};
  TConsulta QuerySqlRede{&VarnelRede, QStringLiteral("QuerySqlRede")};
  TConsulta QueryLocal{&VarnelLocal, QStringLiteral("QueryLocal")};
  TConsulta QueryAs{&VarnelLocal, QStringLiteral("QueryAs")};
  TConsulta QueryTmp{&Tmp, QStringLiteral("QueryTmp")};
  TConsulta QueryCaptura{&VarnelCaptura, QStringLiteral("QueryCaptura")};
  TConsulta QueryCriar{&zCriar, QStringLiteral("QueryCriar")};
  TConsulta QComparador{&ZComparador, QStringLiteral("QComparador")};
  TConsulta Query1{nullptr, QStringLiteral("Query1")};
  TConsulta Query2{nullptr, QStringLiteral("Query2")};
  TConsulta ArqImTablet{&VarnelRede, QStringLiteral("ArqImTablet")};

  // --- timers (all disabled until their owners arm them) -----------------
  QTimer TempoReplicacao, Relogio, BloqueioAtualizacao, TempoAlerta, TimerQuorel, TimerSaidaQuorellAlerta,
      TempoFilme, TempoInternet, Ativador;

  // --- settings edits ----------------------------------------------------
  TEditTexto DriveLocal{"C:"}, DiretorioPravelo{"C:"}, UsuarioRede{"root"}, UsuarioLocal{"root"},
      TipoMicro{"UNICO"}, PlataformaNome{"WINDOWS"}, ConexaoAtiva{"NAO"}, MultiEmpresa{"N"},
      GlobalPais{"BRASIL"}, Moeda{"R$"}, Decimais{"2"}, DisplayFinanceiro{"#,##0.00"},
      FormatoData{"dd/mm/yyyy"}, Altura{"0"}, NotaInicio{"0"}, NotaFim{"0"},
      NomeEmpresa{"Nome Completo de sua Empresa"}, EnderecoEmpresa1{"Endereço Empresa 1"},
      EnderecoEmpresa2{"Endereço Empresa 2"}, Produto{"Produto"}, PagamentoLancado{"N"},
      ClienteLiberado{"F"}, AlturaCodigoBarra{"100"}, LarguraCodigoBarra{"100"}, NumeroNota{"0"},
      Juros{"0"}, ImpressoraAtual{"0"}, ImpressoraNova{"0"}, DefaultImpressao{"SIM"},
      ComprimentoPapelImpressora{"210"}, AlturaPapelImpressora{"297"}, VersaoPaf{"4.50"},
      FuncionarioVirtual{"KELVAR"}, InfoMaquina{"InfoMaquina"};
  TEditTexto CidadePadrao{"São Paulo"}, EstadoEmpresa{"SP"};
  TEditTexto ApelidoUsuario, NomeUsuarioCompleto, IdUsuario, TipoUsuario, SexoUsuario, SenhaUsuario,
      EmailUsuario, EmailSenha, EmailAssinatura, UsuarioSetor, UsuarioLiberadorSenha, CampoSenhaLiberacao,
      EmpresaPadrao, EmpresaBaixa, EmpresaCaptura, CnpjEmpresa, NumeroCaixa, CupomFiscal, DataDisplay,
      DataHoraDisplay, HoraDisplay, HoraHint, DataBase, DataHoraUltimoBackup, HoraBackup, RestauraBackup,
      DesligadoAnormal, IpLocal, IpServidor, NomeMicro, SenhaDados, VersaoModulo, VersaoResumida,
      NomeModuloResumido, VersaoEspecial, SistemaHomologadoPaf, SistemaStatus, Documento, NumeroDocumento,
      NumeroOrcamento, Filtro, PaginaInicial, PaginaFinal, TituloNotaA4, NomeCliente, ClienteCodigo,
      ClienteEmail, ClienteVendedor, ClienteFormaPagamento, FormaPagamento, ExibirTipoCliente,
      AtividadeCliente, VidaCliente, Contato, Telefone, Placa, Familia, FamiliaNome, PrecoEscolhido,
      PrecoCliente, PrecoVenda, LastBuy, LimiteCredito, LimiteDisponivel, LimiteRestante,
      VencimentoFidelidade, VendedorEmail, FilialFTP, MatrizFtp, EnderecoFtp, UsuarioFtp, SenhaFTP,
      NomeImpressoraPadrao, ImpressoraNotaFiscal, UsuarioMensagemQuorel, RecnoMelvora, RecnoFinanceiro;

  // The program folder: DriveLocal + DiretorioPravelo.
  QString PastaPrograma() const { return DriveLocal.Text + DiretorioPravelo.Text; }
  // The installation's database name (the program folder's last name), cut
  // to `maximo` characters.
  QString NomeBanco(int maximo) const;
  QString NomeBancoRede() const { return NomeBanco(m_servidorTestado ? 20 : 30); }
  QString NomeBancoLocal() const { return NomeBanco(20); }
  // Sets the database names of the connections from the program folder.
  void DefinirNomesBancos();

  // --- connections from the data-location and credentials files ----------
  void LerConfiguracaoServidor();
  void PrepararConexoes();
  void ConectarServidor();
  QString ConsultaServidor(TConexao& conexao, const QString& tipo, const QString& condicao = QString());
  QString AcertarDataHora();
  void VarnelRedeAfterConnect() { AcertarDataHora(); }
  void CopiarConexaoRede(TConexao& conexao) const;
  void CarregaPerfilPais();
  void GravaPerfilPais(const QString& pais);
  // Starts the local database server (the program's private one).
  bool IniciarServidorLocal();
  // Statement on the network database without replication; failures are ignored.
  bool ExecutarSemReplicar(const QString& sql);

  // --- event log ----------------------------------------------------------
  // Writes one event row in the month's table; an empty detail writes nothing.
  void RegistraLog(const QString& operacao, const QString& detalhe, const QString& usuario = QString());

  // --- form utilities -----------------------------------------------------
  // Gives the focus to a control when it can take it; otherwise nothing.
  static void FocaControle(QWidget* controle);
  // Fits a form to the screen resolution (`largura` x `altura` of the screen;
  // 0 means the primary screen's).
  static void TipoVideo(QWidget* form, int largura = 0, int altura = 0);

  // --- files and text files ----------------------------------------------
  // Paths under the program folder are lower-cased below it (the folder tree
  // is kept in lower case); paths elsewhere are taken as they are.
  void CriaPasta(const QString& pasta);
  void MudaPasta(const QString& pasta);
  void ApagaArquivo(const QString& arquivo);
  void ApagaArquivos(const QString& mascara);
  // Copies over the target (through a temporary file, so a failed copy never
  // leaves a half-written target); false and a message on failure.
  bool CopiaArquivo(const QString& origem, const QString& destino);
  // Moves to the new name, replacing it; tried twice; `avisar` "S" shows the
  // failure, which is always logged.
  bool RenomeiaArquivo(const QString& antigo, const QString& novo, const QString& avisar = QStringLiteral("N"));
  // Size in bytes; 50 when the file does not exist.
  qint64 TamanhoArquivo(const QString& arquivo) const;
  QString DiretorioWindows() const;
  QString PegaVersao(const QString& arquivo) const;
  // Text files (Latin-1, CR LF line ends). A file that cannot be written or
  // read shows the message and ends the calling operation (EAbort).
  void EscreveTxt(const QString& arquivo, const QString& texto);
  void EscreveTxtMemoApoio(const QString& arquivo);
  QString LerTxt(const QString& arquivo, const QString& modo = QString());
  void ReEscreveTxt(const QString& arquivo, const QString& texto1, const QString& texto2);
  void ReEscreveTxtSemFinal(const QString& arquivo, const QString& texto1, const QString& texto2);
  // Zip packages; false and a message on failure (a damaged archive changes
  // nothing in the target folder).
  bool CompactaArquivo(const QString& arquivo, const QString& arquivoZip);
  bool DescompactarArquivo(const QString& pasta, const QString& arquivo, const QString& pastaDestino);
  // Pictures: JPEG of quality 100 beside the bitmap; BMP/JPG to PNG.
  bool BmpParaJpg(const QString& arquivoBmp);
  bool ConverterImagem(const QString& origem, const QString& destino);
  void TocaSom(const QString& arquivo);
  // The file in "nfe/backup" whose access key holds the NF-e number; empty
  // when there is none.
  QString BackupXmlNfe(const QString& numero);
  bool RegistrarCapicom();

  // --- printers and printing ----------------------------------------------
  // The shared raw printer of receipts and slips.
  TRAWPrinter PrintDos;
  // The installed printers, each in upper case with blanks trimmed.
  TListaTexto NomeImpressora;
  // Remembers the default printer at start-up (`NomeImpressoraPadrao`).
  void GuardarImpressoraPadrao();
  // The default printer's name in capitals (remembering it again).
  QString NomeImpressoraPadraoAtual();
  // False, with the system's advice, when the machine has no printer.
  bool ExisteImpressora();
  // Makes the printer of index `ImpressoraNova` the default printer.
  void DefinirImpressoraPadrao();
  void ListarImpressoras();
  // Before a preview prints: the default printer of start-up becomes the
  // default again when it changed.
  void PrepararImpressoras();
  // The printer-choice window ("Define Impressora").
  void MostrarEscolhaImpressora();
  void SigaDefineImpressoraClick(QObject* sender = nullptr);
  // Makes the named printer the default printer when it is installed.
  void SelecionarImpressora(const QString& nome);
  // Whether the named printer is in the list; `mostrar` "S" tells the user.
  bool VerificarImpressora(const QString& nome, const QString& mostrar);
  // Fits the report to the printer and previews it (mode "V...") or prints it.
  void PrepararRelatorio(QWidget* form, TRelatorio* relatorio, QWidget* titulo1, QWidget* titulo2,
                         QWidget* titulo3, const QString& modo);
  // The printer's paper into `ComprimentoPapelImpressora`/`AlturaPapelImpressora`.
  void LeTamanhoPapel();

  // The maker's web address (may be replaced by sitevarnel.ini).
  QString EnderecoSite = QStringLiteral("www.varnel.com.br");

  // The hub's creation handler: settles the program folder and opens the
  // connections.
  void FormCreate();

  // The text scramble of small settings files: three decimal digits per
  // character, reversible.
  static QString CodificaTexto(const QString& texto);
  static QString DecodificaTexto(const QString& texto);

  // The folder name without slashes (used to strip a database prefix from
  // table names).
  QString NomePastaSistema;

private:
  bool m_servidorTestado = false;
  QString arquivoPrograma(const QString& nome) const;
};

extern TFormProceda* FormProceda;

// The currency's words for the amount in words.
extern QString MoedaSingular;
extern QString MoedaPlural;
