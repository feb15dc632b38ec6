<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>accounting::InconsistencyReport</name>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="36"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="45"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="47"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="52"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="53"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="54"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="55"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="56"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="57"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="79"/>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <location filename="../accounting/InconsistencyReport.cpp" line="81"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="85"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="86"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="87"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="88"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="89"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="90"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="91"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="92"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="93"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../accounting/AccountingInconsistencyWindow.cpp" line="100"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>framework::ChartWindow</name>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="147"/>
        <source>Exportar PNG</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="148"/>
        <source>Gravar os gráficos como imagem PNG</source>
        <translation>Save the charts as a PNG image</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="149"/>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="150"/>
        <source>Gravar os gráficos como arquivo PDF</source>
        <translation>Save the charts as a PDF file</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="176"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="183"/>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="190"/>
        <source>Arquivo PDF (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <location filename="../framework/windows/ChartWindow.cpp" line="204"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>framework::ComparisonSearchDialog</name>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="76"/>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="83"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="76"/>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="86"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="78"/>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="79"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="80"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wercase</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="81"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <location filename="../framework/search/ComparisonSearchDialog.cpp" line="84"/>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
</context>
<context>
    <name>framework::DBEdit</name>
    <message>
        <location filename="../framework/forms/FieldEdit.cpp" line="65"/>
        <source>&quot;%1&quot; não é um valor válido.</source>
        <translation>&quot;%1&quot; is not a valid value.</translation>
    </message>
</context>
<context>
    <name>framework::ReportOutput</name>
    <message>
        <location filename="../framework/report/ReportOutput.cpp" line="39"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Printing the report could not be started.</translation>
    </message>
    <message>
        <location filename="../framework/report/ReportOutput.cpp" line="53"/>
        <location filename="../framework/report/ReportOutput.cpp" line="61"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>framework::ReportViewer</name>
    <message>
        <location filename="../framework/report/ReportViewer.cpp" line="106"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="126"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="127"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="128"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="129"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="130"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../framework/search/SearchDialog.cpp" line="131"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>framework::SpreadsheetExport</name>
    <message>
        <location filename="../framework/report/SpreadsheetExport.cpp" line="31"/>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <location filename="../framework/report/SpreadsheetExport.cpp" line="58"/>
        <source>a planilha não pôde ser criada</source>
        <translation>the spreadsheet could not be created</translation>
    </message>
</context>
<context>
    <name>framework::TF_Consult_Form5</name>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="46"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="47"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="48"/>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="49"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="50"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show the details of the selected item</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="51"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="52"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the inquiry data</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="53"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../framework/windows/QueryWindow.cpp" line="54"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the inquiry chart</translation>
    </message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="159"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="309"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="101"/>
        <location filename="../framework/windows/DetailWindow.cpp" line="107"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="103"/>
        <location filename="../framework/windows/DetailWindow.cpp" line="108"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="105"/>
        <location filename="../framework/windows/DetailWindow.cpp" line="109"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="106"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="104"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="102"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="100"/>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="110"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="111"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../framework/windows/DetailWindow.cpp" line="112"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="225"/>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="146"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="147"/>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="148"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="149"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="151"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="152"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="153"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="139"/>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="146"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="147"/>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="148"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="149"/>
        <location filename="../framework/windows/ListWindow.cpp" line="150"/>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="150"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="151"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="152"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the verification report</translation>
    </message>
    <message>
        <location filename="../framework/windows/ListWindow.cpp" line="153"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>framework::TF_FiltroGlobal2</name>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="111"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="112"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="113"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="114"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="115"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="116"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="117"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="147"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <location filename="../framework/search/FilterDialog.cpp" line="151"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>framework::TF_Global_Form5</name>
    <message>
        <location filename="../framework/forms/ToolbarWindow.cpp" line="20"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal</name>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="52"/>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="54"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="53"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="55"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="56"/>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="57"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the whole content of the field</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="58"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="59"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the beginning of the field</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="60"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="61"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <location filename="../framework/search/StatementSearchDialog.cpp" line="128"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="85"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="86"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="87"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="88"/>
        <source>Desmarcar Todos</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="89"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../framework/search/ReportSearchDialog.cpp" line="174"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Select one of the statuses, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>framework::TF_Preview</name>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="135"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="136"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="137"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="138"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="139"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="140"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="141"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="142"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="145"/>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="146"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="147"/>
        <location filename="../framework/windows/PreviewWindow.cpp" line="148"/>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="151"/>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="151"/>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="151"/>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../framework/windows/PreviewWindow.cpp" line="155"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>framework::TF_Print_Form5</name>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="45"/>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="46"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="47"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="48"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="49"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="50"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="51"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="52"/>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="53"/>
        <source>Enviar E-mail</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="54"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="78"/>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>The file already exists. <byte value="xd"/>
Do you want to overwrite it?</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="92"/>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>Error creating the file! Please check that Office or OpenOffice is installed.</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="95"/>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>Export finished! <byte value="xd"/>
Do you want to see the spreadsheet?</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="95"/>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Finished ::.</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="107"/>
        <location filename="../framework/windows/ReportWindow.cpp" line="118"/>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="133"/>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>Microsoft Excel or OpenOffice could not be started.<byte value="xd"/>
Check that one of them is installed!</translation>
    </message>
    <message>
        <location filename="../framework/windows/ReportWindow.cpp" line="135"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
</context>
<context>
    <name>framework::TF_RelatorioExportar</name>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="50"/>
        <location filename="../framework/windows/ExportDialog.cpp" line="65"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="51"/>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="52"/>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="53"/>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="54"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="79"/>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
    <message>
        <location filename="../framework/windows/ExportDialog.cpp" line="66"/>
        <source>Planilha (*.xlsx);;Todos (*)</source>
        <translation>Spreadsheet (*.xlsx);;All (*)</translation>
    </message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="30"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="36"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="45"/>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="47"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../framework/report/PageFrame.cpp" line="52"/>
        <source>Korva ERP - Inventário Físico</source>
        <translation>Korva ERP - Physical Inventory</translation>
    </message>
</context>
<context>
    <name>framework::TF_Single_Form5</name>
    <message>
        <location filename="../framework/forms/SingleWindow.cpp" line="38"/>
        <location filename="../framework/forms/SingleWindow.cpp" line="40"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../framework/forms/SingleWindow.cpp" line="39"/>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>inventory::AddressItems</name>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="27"/>
        <source>ID Endereço</source>
        <translation>Address ID</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="28"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="29"/>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="30"/>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="31"/>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="32"/>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="33"/>
        <source>Apto</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="114"/>
        <source>Endereço inválido ou não cadastrado.</source>
        <translation>Invalid or unregistered address.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="146"/>
        <source>Informe o código do endereço para poder gravar !</source>
        <translation>Enter the address code to be able to save !</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="149"/>
        <source>O Endereço </source>
        <translation>The Address </translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="151"/>
        <source> já foi incluído no inventário!!!</source>
        <translation> has already been added to the inventory!!!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressItems.cpp" line="174"/>
        <source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source>
        <translation>Attention! The item cannot be deleted because it has already been counted.</translation>
    </message>
</context>
<context>
    <name>inventory::Captions</name>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="7"/>
        <source>.:: Informação ::.</source>
        <translation>.:: Information ::.</translation>
    </message>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="8"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="9"/>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmation ::.</translation>
    </message>
    <message>
        <location filename="../inventory/core/Captions.cpp" line="10"/>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
</context>
<context>
    <name>inventory::CorrectionsReportWindow</name>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="37"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="87"/>
        <source>Correções do Inventário</source>
        <translation>Inventory Corrections</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="59"/>
        <source>Finalização desfeita: os lançamentos de estoque foram excluídos e o saldo voltou ao que era antes.</source>
        <translation>Finalization undone: the stock postings were deleted and the balance is back to what it was.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="64"/>
        <source>Finalizado em %1; nenhuma correção de estoque lançada.</source>
        <translation>Finalized on %1; no stock correction posted.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="65"/>
        <source>Finalizado em %1 por %2.</source>
        <translation>Finalized on %1 by %2.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="75"/>
        <source>Contagem %1 liberada por %2 em %3.</source>
        <translation>Count %1 released by %2 on %3.</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="89"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="90"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="91"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="92"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="94"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="96"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="93"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="95"/>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="97"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="98"/>
        <source>Contagem</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="99"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="99"/>
        <source>Contado</source>
        <translation>Counted</translation>
    </message>
    <message>
        <location filename="../inventory/report/CorrectionsReportWindow.cpp" line="99"/>
        <source>Correção</source>
        <translation>Correction</translation>
    </message>
</context>
<context>
    <name>inventory::CountChartView</name>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="32"/>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="34"/>
        <source>Nenhum produto na contagem.</source>
        <translation>No product in the count.</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="35"/>
        <source>Falta</source>
        <translation>Missing</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="36"/>
        <source>Sobra</source>
        <translation>Surplus</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="49"/>
        <source>Andamento da contagem</source>
        <translation>Count progress</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="50"/>
        <source>% lido</source>
        <translation>% read</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="53"/>
        <source>Nenhuma contagem liberada.</source>
        <translation>No count released.</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="55"/>
        <source>Endereços lidos</source>
        <translation>Addresses read</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="56"/>
        <source>Etiquetas lidas</source>
        <translation>Labels read</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="57"/>
        <source>Produtos lidos</source>
        <translation>Products read</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="60"/>
        <source>Contagem %1</source>
        <translation>Count %1</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="75"/>
        <source>Divergência por câmara</source>
        <translation>Divergence by chamber</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="77"/>
        <source>As leituras por código de barras não registram o endereço: a divergência por câmara não se aplica a este inventário.</source>
        <translation>Barcode reads do not record the address: divergence by chamber does not apply to this inventory.</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="79"/>
        <source>Divergência por grupo de produtos</source>
        <translation>Divergence by product group</translation>
    </message>
    <message>
        <location filename="../inventory/chart/CountChartView.cpp" line="87"/>
        <source>Gráfico da Contagem - Inventário %1, contagem %2</source>
        <translation>Count Chart - Inventory %1, count %2</translation>
    </message>
</context>
<context>
    <name>inventory::CountClosingService</name>
    <message>
        <location filename="../inventory/countclosing/CountClosingService.cpp" line="80"/>
        <source>ATENÇÃO! Existem produtos que não foi realizado a %1ª contagem!. Por favor verifique!</source>
        <translation>ATTENTION! Some products were not counted in count %1!. Please check!</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingService.cpp" line="89"/>
        <source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source>
        <translation>Attention! The Inventory cannot be finalized because the Stock Base Date is later than </translation>
    </message>
</context>
<context>
    <name>inventory::CountSheetWindow</name>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="51"/>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="88"/>
        <source>Folha de Contagem</source>
        <translation>Count Sheet</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="52"/>
        <source>Contagem às cegas (sem o saldo do estoque)</source>
        <translation>Blind count (without the stock balance)</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="90"/>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="91"/>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="92"/>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="94"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="93"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="95"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="98"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="99"/>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="100"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="104"/>
        <source>Contagem %1</source>
        <translation>Count %1</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountSheetWindow.cpp" line="120"/>
        <source>Contagem %1 — Responsável: ________________________________   Data: ____/____/________</source>
        <translation>Count %1 — Counted by: ________________________________   Date: ____/____/________</translation>
    </message>
</context>
<context>
    <name>inventory::CountingDialogue</name>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="20"/>
        <source>Não existem endereço lançados para inciar a Contagem!</source>
        <translation>There are no addresses entered to start the Count!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="21"/>
        <source>Não existem produtos lançados para inciar a Contagem!</source>
        <translation>There are no products entered to start the Count!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="22"/>
        <source>Cadastre os itens do inventário primeiro!</source>
        <translation>Enter the inventory items first!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="58"/>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="74"/>
        <source>Endereços</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="58"/>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="74"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="59"/>
        <source>Deseja desativar a contagem de </source>
        <translation>Do you want to deactivate the count of </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="74"/>
        <source>Deseja iniciar a contagem de </source>
        <translation>Do you want to start the count of </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="75"/>
        <source>Obs: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="76"/>
        <source>Não será possível incluir/alterar/excluir </source>
        <translation>It will not be possible to add/change/delete </translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="77"/>
        <source>endereços</source>
        <translation>addresses</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="77"/>
        <source>produtos</source>
        <translation>products</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="78"/>
        <source> listados na grade após iniciar o processo</source>
        <translation> listed in the grid after the process is started</translation>
    </message>
    <message>
        <location filename="../inventory/detail/CountingDialogue.cpp" line="85"/>
        <source>Processo de inventário ativado!</source>
        <translation>Inventory process activated!</translation>
    </message>
</context>
<context>
    <name>inventory::CountingService</name>
    <message>
        <location filename="../inventory/core/CountingService.cpp" line="41"/>
        <source>Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque </source>
        <translation>Attention! The inventory cannot be started before the Stock Base Date </translation>
    </message>
    <message>
        <location filename="../inventory/core/CountingService.cpp" line="60"/>
        <source>Não é possível desativar inventário. Existem leituras realizadas.</source>
        <translation>The inventory cannot be deactivated. Reads have already been taken.</translation>
    </message>
</context>
<context>
    <name>inventory::DivergenceSplitWindow</name>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="50"/>
        <source>SEM CÂMARA</source>
        <translation>NO CHAMBER</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="63"/>
        <source>Divergência por Etiqueta</source>
        <translation>Divergence by Label</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="64"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="71"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="65"/>
        <source>Não lidas (faltam)</source>
        <translation>Not read (missing)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="66"/>
        <source>Lidas, registradas em outro lugar</source>
        <translation>Read, booked elsewhere</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="67"/>
        <source>Lidas, fora do estoque</source>
        <translation>Read, not in stock</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="72"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="73"/>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="74"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="76"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="80"/>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="75"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="77"/>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="81"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="78"/>
        <source>Registradas em</source>
        <translation>Booked at</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="79"/>
        <source>Endereços</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/DivergenceSplitWindow.cpp" line="82"/>
        <source>kg explicados</source>
        <translation>kg explained</translation>
    </message>
</context>
<context>
    <name>inventory::FinalizePreviewWindow</name>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="99"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="131"/>
        <source>Prévia da Finalização</source>
        <translation>Finalization Preview</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="103"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="108"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="132"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="104"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="142"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="105"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="142"/>
        <source>Contagem</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="106"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="142"/>
        <source>Correção</source>
        <translation>Correction</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="109"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="133"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="110"/>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="111"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="113"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="115"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="135"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="137"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="139"/>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="112"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="114"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="116"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="136"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="138"/>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="140"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../inventory/report/FinalizePreviewWindow.cpp" line="134"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>inventory::HeaderRules</name>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="42"/>
        <source>Não é possível incluir um novo registro. Existem inventários pendentes</source>
        <translation>A new record cannot be added. There are pending inventories</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="54"/>
        <source>Atenção! A Data Base do Estoque não pode ser menor que </source>
        <translation>Attention! The Stock Base Date cannot be earlier than </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="55"/>
        <source> ou maior que </source>
        <translation> or later than </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="55"/>
        <source>. Por favor, verifique.</source>
        <translation>. Please check.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="76"/>
        <source>Atenção! Motivo do Inventário não cadastrado para essa Operação ou não ativo no Sistema! </source>
        <translation>Attention! Inventory Reason not registered for this Operation or not active in the System! </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="83"/>
        <source>Atenção! É Necessário informar a Operação para inventário! </source>
        <translation>Attention! The Operation for the inventory must be entered! </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="97"/>
        <source>Operação não cadastrada no Sistema!</source>
        <translation>Operation not registered in the System!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="110"/>
        <source>Atenção! É necessário parametrizar o Setor e Motivo Bloqueio nesta Operação de Inventário!</source>
        <translation>Attention! The Sector and the Block Reason must be configured in this Inventory Operation!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="171"/>
        <source>Atenção! É Necessário informar o motivo de inventário! </source>
        <translation>Attention! The inventory reason must be entered! </translation>
    </message>
    <message>
        <location filename="../inventory/detail/HeaderRules.cpp" line="142"/>
        <source>Atenção! Somente inventários pendentes podem ser excluídos. Este inventário já foi iniciado ou finalizado.</source>
        <translation>Attention! Only pending inventories can be deleted. This inventory has already been started or finalized.</translation>
    </message>
</context>
<context>
    <name>inventory::InventoryStateChanged</name>
    <message>
        <location filename="../inventory/core/StoredState.cpp" line="10"/>
        <source>Este inventário foi alterado em outra estação depois de aberto aqui. Nada foi gravado; confira a situação atual antes de repetir a operação.</source>
        <translation>This inventory was changed at another workstation after it was opened here. Nothing was saved; check its current state before repeating the operation.</translation>
    </message>
</context>
<context>
    <name>inventory::PostingService</name>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="72"/>
        <source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source>
        <translation>Attention! The Inventory cannot be finalized because the Stock Base Date is later than </translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="87"/>
        <source>Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado</source>
        <translation>The operation cannot be undone. There are later inventories in this warehouse</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="96"/>
        <source>Ajustando o estoque ...</source>
        <translation>Adjusting the stock ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="111"/>
        <source>Excluindo os lançamentos de estoque ...</source>
        <translation>Deleting the stock entries ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="115"/>
        <source>Bloqueando as etiquetas dos endereços ...</source>
        <translation>Blocking the address labels ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="129"/>
        <source>Gravando o inventário ...</source>
        <translation>Saving the inventory ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="166"/>
        <source>Enviando o inventário ao WebHooks ...</source>
        <translation>Sending the inventory to WebHooks ...</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="174"/>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with WebHooks </translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingService.cpp" line="182"/>
        <source>Integrando com o ERP ...</source>
        <translation>Integrating with the ERP ...</translation>
    </message>
</context>
<context>
    <name>inventory::PostingSummary</name>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="50"/>
        <source>Produtos alterados</source>
        <translation>Products changed</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="51"/>
        <source>Entrada</source>
        <translation>In</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="51"/>
        <location filename="../inventory/core/PostingSummary.cpp" line="52"/>
        <source>%1 un. / %2 kg</source>
        <translation>%1 units / %2 kg</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="52"/>
        <source>Saída</source>
        <translation>Out</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="53"/>
        <source>Sem leitura (zerados)</source>
        <translation>Not read (set to zero)</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="56"/>
        <source>kg explicados</source>
        <translation>kg explained</translation>
    </message>
    <message>
        <location filename="../inventory/core/PostingSummary.cpp" line="57"/>
        <source>kg não explicados</source>
        <translation>kg not explained</translation>
    </message>
</context>
<context>
    <name>inventory::ProductClosingService</name>
    <message>
        <location filename="../inventory/productclosing/ProductClosingService.cpp" line="112"/>
        <source>Atenção! Não é possível Liberar Próxima Contagem para esse Inventário pois não foi realizado nenhuma contagem ainda. Por favor verifique!</source>
        <translation>Attention! The next count of this inventory cannot be released because no count has been made yet. Please check!</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingService.cpp" line="120"/>
        <source>Atenção! Não é permitido finalizar o Inventário com Contagens Divergentes! Realize a liberação da Próxima Contagem!</source>
        <translation>Attention! An inventory with divergent counts cannot be finalized! Release the next count!</translation>
    </message>
</context>
<context>
    <name>inventory::ProductItems</name>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="26"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="27"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="92"/>
        <source>Informe o produto para poder gravar o item !</source>
        <translation>Enter the product to be able to save the item !</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="96"/>
        <source>Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="96"/>
        <source> não cadastrado no Sistema!</source>
        <translation> not registered in the System!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="99"/>
        <source>O produto </source>
        <translation>The product </translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="99"/>
        <source> já foi incluído no inventário!!!</source>
        <translation> has already been added to the inventory!!!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/ProductItems.cpp" line="112"/>
        <source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source>
        <translation>Attention! The item cannot be deleted because it has already been counted.</translation>
    </message>
</context>
<context>
    <name>inventory::RelFechamentoLayouts</name>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="139"/>
        <source>Fechamento do Inventário (Sintético)</source>
        <translation>Inventory Closing (Summary)</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="157"/>
        <source>Fechamento do Inventário (Analítico)</source>
        <translation>Inventory Closing (Detailed)</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="51"/>
        <source>Almoxarifado:</source>
        <translation>Warehouse:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="52"/>
        <source>Inventário:</source>
        <translation>Inventory:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="53"/>
        <source>Data Inventário:</source>
        <translation>Inventory Date:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="71"/>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="73"/>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="77"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="142"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="160"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="143"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="161"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="144"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="162"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="145"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="147"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="149"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="163"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="166"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="146"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="148"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="150"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="164"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="167"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="165"/>
        <source>CodBar</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="168"/>
        <source>Usuário Leitura</source>
        <translation>Read By</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="169"/>
        <source>Data Leitura</source>
        <translation>Read At</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="151"/>
        <source>Crítica</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="152"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="170"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="152"/>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="170"/>
        <source>Contagem</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReportLayouts.cpp" line="152"/>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>inventory::ShownNames</name>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="13"/>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="14"/>
        <source>Iniciado</source>
        <translation>Started</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="15"/>
        <source>Finalizado</source>
        <translation>Finalized</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="16"/>
        <source>CONTAGEM</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="17"/>
        <source>RETORNO ETIQUETA</source>
        <translation>LABEL RETURN</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="18"/>
        <source>BAIXA ETIQUETA</source>
        <translation>LABEL WRITE-OFF</translation>
    </message>
    <message>
        <location filename="../inventory/core/ShownNames.cpp" line="19"/>
        <source>CORREÇÃO DE PALLET</source>
        <translation>PALLET CORRECTION</translation>
    </message>
</context>
<context>
    <name>inventory::TF_FechamentoContagemInventario</name>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="238"/>
        <source>Fechamento Contagem Inventário</source>
        <translation>Inventory Count Closing</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="241"/>
        <source>&amp;Liberar Próxima Contagem</source>
        <translation>&amp;Release Next Count</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="242"/>
        <source>Liberação para a Próxima Contagem</source>
        <translation>Release for the Next Count</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="243"/>
        <source>Finalizar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="244"/>
        <source>Finalizar o Inventário</source>
        <translation>Close the Inventory</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="245"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="246"/>
        <source>Reabrir o Inventário</source>
        <translation>Reopen the Inventory</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="247"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="248"/>
        <source>Gráfico da contagem</source>
        <translation>Chart of the count</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="249"/>
        <source>Inventário</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="250"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="207"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="251"/>
        <source>Contagem</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="252"/>
        <source>Marcar todas</source>
        <translation>Mark all</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="253"/>
        <source>Desmarcar todas</source>
        <translation>Unmark all</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="254"/>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="205"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="206"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="208"/>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="211"/>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="212"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="213"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="214"/>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="217"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="219"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="221"/>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="218"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="220"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="222"/>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="228"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="223"/>
        <source>Crítica</source>
        <translation>Issue</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="227"/>
        <source>CodBar</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="229"/>
        <source>Data Leitura</source>
        <translation>Read At</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="230"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingWindow.cpp" line="231"/>
        <source>Estação Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="204"/>
        <source>Deseja realizar a liberação para a próxima contagem  ?</source>
        <translation>Do you want to release the next count  ?</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="236"/>
        <source>O saldo de estoque dos produtos selecionados serão atualizados conforme a contagem realizada.</source>
        <translation>The stock balance of the selected products will be updated to the count.</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="237"/>
        <source>Confirma?</source>
        <translation>Confirm?</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="245"/>
        <source>Finalizado com sucesso o processo de Contagem do Inventário!</source>
        <translation>The inventory count was closed successfully!</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="251"/>
        <source>Deseja desfazer a finalização da contagem de Produtos?</source>
        <translation>Do you want to undo the closing of the product count?</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="252"/>
        <source>Obs: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="253"/>
        <source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source>
        <translation>The stock postings will be deleted and the balance will return to what it was</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="254"/>
        <source>Este processo poderá demorar alguns minutos ...</source>
        <translation>This may take a few minutes ...</translation>
    </message>
    <message>
        <location filename="../inventory/countclosing/CountClosingCommands.cpp" line="262"/>
        <source>Reaberto com sucesso o processo de Contagem dos Produtos!</source>
        <translation>The product count was reopened successfully!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_FechamentoInventarioProduto</name>
    <message>
        <location filename="../inventory/productclosing/ProductClosingRules.cpp" line="41"/>
        <source>Fechamento Contagem por Produto e Almoxarifado</source>
        <translation>Count Closing by Product and Warehouse</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingRules.cpp" line="42"/>
        <source>Fechamento Contagem por Endereço Almoxarifado</source>
        <translation>Count Closing by Warehouse Address</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="198"/>
        <source>&amp;Liberar Próxima Contagem</source>
        <translation>&amp;Release Next Count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="199"/>
        <source>Liberação para a Próxima Contagem</source>
        <translation>Release for the Next Count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="200"/>
        <source>&amp;Finalizar</source>
        <translation>&amp;Finalize</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="201"/>
        <source>Finalizar Contagem</source>
        <translation>Finalize Count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="202"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="203"/>
        <source>Gráfico da contagem</source>
        <translation>Chart of the count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="204"/>
        <source>&amp;Divergência</source>
        <translation>&amp;Divergence</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="205"/>
        <source>Por que a contagem difere do estoque, etiqueta a etiqueta</source>
        <translation>Why the count differs from the stock, label by label</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="206"/>
        <source>Inventário</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="207"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="26"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="106"/>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="208"/>
        <source>Contagem</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="209"/>
        <source>Contagem Divergente</source>
        <translation>Divergent Count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="210"/>
        <source>Contagem Idêntica</source>
        <translation>Identical Count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="211"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="212"/>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="213"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="25"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="59"/>
        <source>Falta (vol.)</source>
        <translation>Missing (vol.)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="60"/>
        <source>Falta (kg)</source>
        <translation>Missing (kg)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="61"/>
        <source>Fora do lugar (vol.)</source>
        <translation>Misplaced (vol.)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="62"/>
        <source>Fora do lugar (kg)</source>
        <translation>Misplaced (kg)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="63"/>
        <source>Registrada em</source>
        <translation>Booked at</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="64"/>
        <source>Sem estoque (vol.)</source>
        <translation>Not in stock (vol.)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="65"/>
        <source>Sem estoque (kg)</source>
        <translation>Not in stock (kg)</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="86"/>
        <source>Atualizar Conforme</source>
        <translation>Update According To</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="87"/>
        <source>Divergência</source>
        <translation>Divergence</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="89"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="121"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="90"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="102"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="104"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="122"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="124"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="91"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="123"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="92"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="96"/>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="93"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="97"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="144"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="148"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="94"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="98"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="142"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="146"/>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="95"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="99"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="143"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="147"/>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="100"/>
        <source>Data Contagem</source>
        <translation>Count Date</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="101"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="103"/>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="105"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="125"/>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="126"/>
        <source>Divergente</source>
        <translation>Divergent</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="127"/>
        <source>Atualizar Conforme Contagem</source>
        <translation>Update According to Count</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="141"/>
        <location filename="../inventory/productclosing/ProductClosingViews.cpp" line="145"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="426"/>
        <source>Deseja realizar a liberação para a próxima contagem  ?</source>
        <translation>Do you want to release the next count  ?</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="431"/>
        <source>Os Pallets selecionados serão reendereçados. Confirma?</source>
        <translation>The selected pallets will be re-addressed. Confirm?</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="456"/>
        <source>Deseja finalizar a contagem de Produtos?</source>
        <translation>Do you want to finalize the product count?</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="456"/>
        <source>Obs: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="457"/>
        <source>O estoque será ajustado de acordo com as etiquetas lidas</source>
        <translation>The stock will be adjusted according to the labels read</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="458"/>
        <source>Este processo poderá demorar alguns minutos ...</source>
        <translation>This process may take a few minutes ...</translation>
    </message>
    <message>
        <location filename="../inventory/productclosing/ProductClosingWindow.cpp" line="483"/>
        <source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source>
        <translation>The stock count of this inventory was finalized successfully!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_Inventario</name>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="285"/>
        <source>Inventário</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="288"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="289"/>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="295"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="290"/>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="291"/>
        <source>Iniciado</source>
        <translation>Started</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="292"/>
        <source>Finalizado</source>
        <translation>Finalized</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="294"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="294"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="295"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="296"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="296"/>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryListWindow.cpp" line="297"/>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
</context>
<context>
    <name>inventory::TF_InventarioDetalhe</name>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="313"/>
        <source>Detalhes do Inventário</source>
        <translation>Inventory Details</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="316"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="317"/>
        <source>Imprimir a Contagem</source>
        <translation>Print the Count</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="318"/>
        <source>Folha de &amp;Contagem</source>
        <translation>Count &amp;Sheet</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="319"/>
        <source>Imprimir a folha em que o piso anota a contagem</source>
        <translation>Print the sheet the floor writes the count on</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="320"/>
        <source>Co&amp;rreções</source>
        <translation>Co&amp;rrections</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="321"/>
        <source>Imprimir as correções de estoque que a finalização lançou</source>
        <translation>Print the stock corrections the finalization posted</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="322"/>
        <source>&amp;Prévia da Finalização</source>
        <translation>Finalization &amp;Preview</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailWindow.cpp" line="323"/>
        <source>O que a finalização lançará no estoque, produto a produto</source>
        <translation>What finalizing will post to the stock, product by product</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="40"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="41"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="42"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="43"/>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="44"/>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="45"/>
        <source>Data Base Estoque</source>
        <translation>Stock Base Date</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="46"/>
        <source>Custo Medio</source>
        <translation>Average Cost</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="47"/>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="48"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="305"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>Warehouse not registered or inactive in the System!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="347"/>
        <source>Operação não cadastrada no Sistema!</source>
        <translation>Operation not registered in the System!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="377"/>
        <source>Motivo Inventário não cadastrado no Sistema!</source>
        <translation>Inventory Reason not registered in the System!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="392"/>
        <source>Situação Contagem</source>
        <translation>Count Status</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="393"/>
        <source>Tabela Custo</source>
        <translation>Cost Table</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryHeaderPanel.cpp" line="394"/>
        <source>Custo Medio Anterior</source>
        <translation>Previous Average Cost</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="21"/>
        <source>Incluir Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="22"/>
        <source>Alterar Item</source>
        <translation>Edit Item</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="23"/>
        <source>Excluir Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="25"/>
        <source>Iniciar/Desativa Contagem de Produtos do Inventário</source>
        <translation>Start/Deactivate the Inventory Product Count</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="26"/>
        <source>Finalizar Contagem de Produtos do Inventário</source>
        <translation>Finalize the Inventory Product Count</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="28"/>
        <source>Desfaz a finalização da Contagem de Produtos do Inventário.</source>
        <translation>Undo the finalization of the Inventory Product Count.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="29"/>
        <source>Visualizar Fechamento</source>
        <translation>View Closing</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="33"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="34"/>
        <source>Alterar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="35"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="36"/>
        <source>Incluir Vários</source>
        <translation>Add Multiple</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="37"/>
        <source>Iniciar/Desativar</source>
        <translation>Start/Deactivate</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="38"/>
        <source>Finalizar</source>
        <translation>Finalize</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="39"/>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="40"/>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="43"/>
        <source>Incluir todos os produtos do Almoxarifado neste inventário</source>
        <translation>Add all products of the Warehouse to this inventory</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryCommandColumn.cpp" line="44"/>
        <source>Incluir vários Endereços</source>
        <translation>Add multiple Addresses</translation>
    </message>
    <message>
        <location filename="../inventory/detail/InventoryDetailItemCommands.cpp" line="51"/>
        <source>Não existe nenhum registro para ser excluído!</source>
        <translation>There is no record to delete!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="97"/>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="173"/>
        <source>Obs: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="25"/>
        <source>Este processo poderá demorar alguns minutos ...</source>
        <translation>This process may take a few minutes ...</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="66"/>
        <source>Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?</source>
        <translation>No label has been read. Do you want to continue?</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="97"/>
        <source>Deseja finalizar a contagem de Produtos?</source>
        <translation>Do you want to finalize the Product count?</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="98"/>
        <source>O estoque será ajustado de acordo com as etiquetas lidas</source>
        <translation>The stock will be adjusted according to the labels read</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="157"/>
        <source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source>
        <translation>The stock Count process for this Inventory was finalized successfully!</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="172"/>
        <source>Deseja desfazer a finalização da contagem de Produtos?</source>
        <translation>Do you want to undo the finalization of the Product count?</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="174"/>
        <source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source>
        <translation>The stock entries will be deleted and the balance will return to what it was before</translation>
    </message>
    <message>
        <location filename="../inventory/detail/FinalizeRevert.cpp" line="189"/>
        <source>Desfeito com sucesso o processo de Finalização de Contagem de estoque para este Inventário!</source>
        <translation>The stock Count Finalization process for this Inventory was undone successfully!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_InventarioDetalheIncluirEndereco</name>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="122"/>
        <source>Incluir Endereços no Inventário</source>
        <translation>Add Addresses to the Inventory</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="123"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="124"/>
        <source>Confirmar e fechar a tela</source>
        <translation>Confirm and close the window</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="125"/>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="126"/>
        <source>Rua</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="127"/>
        <source>Coluna</source>
        <translation>Column</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="128"/>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="129"/>
        <source>Apto</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="173"/>
        <source>Câmara inválida ou não cadastrada.</source>
        <translation>Invalid or unregistered chamber.</translation>
    </message>
    <message>
        <location filename="../inventory/detail/AddressInclusionDialog.cpp" line="265"/>
        <source>Atenção! Para confirmar a operação é necessário pelo menos a Câmara ser informada!</source>
        <translation>Attention! To confirm the operation at least the Chamber must be given!</translation>
    </message>
</context>
<context>
    <name>inventory::TF_RelFechamentoContagemInventario</name>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="54"/>
        <source>Fechamento Inventário</source>
        <translation>Inventory Closing</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="55"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="56"/>
        <source>Sintético</source>
        <translation>Summary</translation>
    </message>
    <message>
        <location filename="../inventory/report/CountClosingReport.cpp" line="57"/>
        <source>Analítico</source>
        <translation>Detailed</translation>
    </message>
</context>
<context>
    <name>session::DatabaseMessage</name>
    <message>
        <location filename="../session/DatabaseMessage.cpp" line="27"/>
        <source>A conexão com o servidor de banco de dados foi perdida e nada desta operação foi gravado. O próximo comando conecta de novo.</source>
        <translation>The connection to the database server was lost and nothing of this operation was saved. The next command connects again.</translation>
    </message>
</context>
<context>
    <name>session::TF_Erro</name>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="104"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="105"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="106"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <location filename="../session/ErrorWindow.cpp" line="107"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
